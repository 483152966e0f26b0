#pragma once

#include "engine/tween/curve.hpp"

#include <map>
#include <string>
#include <vector>

namespace Engine {

/// One state of an animator with its clip.
struct AnimatorState {
    struct Cue {
        float time = 0;
        std::string name;
    };

    std::string name;
    /// Seconds up to the last key or event.
    float duration = 0;
    /// A curve over seconds for each property that the state moves.
    std::map<std::string, Curve> curves;
    std::vector<Cue> events;
    /// The state that follows by itself. Without one, the last pose is held.
    std::string next;
};

/// The states of an animator, as a designer writes them:
///
///     {"Hop": {"curves": {"position.y": [[0, 0], [0.2, 1], [0.4, 0]]},
///              "events": [{"time": 0.4, "name": "Landed"}], "next": "Idle"},
///      "Idle": {}}
///
/// A property is "position", "rotation" (degrees) or "scale" with an axis, of the animator's object or,
/// as in "Arm/Hand/scale.x", of a descendant; or a name given to `Animator::Bind`.
struct AnimatorController {
    std::map<std::string, AnimatorState> states;

    static AnimatorController Read(const JsonReader& json);
};

} // namespace Engine

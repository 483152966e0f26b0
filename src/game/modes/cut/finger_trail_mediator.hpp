#pragma once

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

class FingerTrail;

namespace Gameplay {

namespace InputStrategy {
class CutInput;
}

/// Keeps a finger trail under the swipes of an input.
class FingerTrailMediator final {
public:
    FingerTrailMediator(FingerTrail& fingerTrail, InputStrategy::CutInput& input);

    /// Places the trail, which stays hidden until the finger moves.
    void Enable(Vec3 position) const;
    void Move(Vec3 position) const;
    void Disable() const;
    /// Lets go of the input and destroys the trail.
    void Dispose();

private:
    Ref<FingerTrail> _fingerTrail;
    Engine::Scope _bindings;
};

} // namespace Gameplay

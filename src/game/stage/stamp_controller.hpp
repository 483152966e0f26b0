#pragma once

#include "engine/scene/component.hpp"
#include "game/level/level.hpp"

class SpongeController;

namespace Engine {
class Animator;
}

namespace Gameplay {
class SpongesSettings;
namespace Core::Controllers {
class SoundController;
class VibrationController;
} // namespace Core::Controllers
} // namespace Gameplay

/// The stamp that comes down on a won level and prints its picture on the sponge.
class StampController final : public Engine::Component {
public:
    /// At each level start: takes away a stamp that is still at work, without calling back.
    void Initialize();

    /// Calls `onStamp` when the picture has been printed, and `onComplete` when the stamp has left.
    void Activate(const Level::Parameters& levelParameters, Action onStamp, Action onComplete);
};

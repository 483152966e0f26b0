#pragma once

#include "game/flow/condition.hpp"
#include "engine/scene/component.hpp"

namespace Engine {
class Animator;
}

namespace Gameplay {
class IGameplayController;
namespace Core::Controllers {
class SoundController;
class VibrationController;
} // namespace Core::Controllers
} // namespace Gameplay

/// The rig that carries the sponge: it drops it onto the table, squashes it under the stamp and shakes it.
/// At rest the rig moves nothing, so what is in it stands at its own world position.
class GameView final : public Engine::Component {
public:
    /// `spongeAnimator` lies below this component's object and moves `spongeContainer`.
    GameView(Engine::Animator& spongeAnimator, GameObject& spongeContainer,
             Gameplay::Core::Controllers::SoundController& soundController,
             Gameplay::Core::Controllers::VibrationController& vibrationController);

    /// Registers the view's input blocker. The level controller is made after the stage that it drives.
    void Construct(Gameplay::IGameplayController& gameplayController);

    GameObject& SpongeContainer() const { return *_spongeContainer; }

    /// Holds input back for a second, then tells the level controller that the level has begun.
    void ActivateFallAnimation();
    /// Waits for the stamp, which starts at the same moment, to come down.
    void ActivateStampAnimation();
    void FailShake();

    /// Drops whatever is playing or waiting to, puts the rig at rest and lets input through.
    void Rest();

private:
    void After(float seconds, Action step);
    void StopShake();

    Ref<Engine::Animator> _spongeAnimator;
    Ref<GameObject> _spongeContainer;
    Ref<Gameplay::Core::Controllers::SoundController> _soundController;
    Ref<Gameplay::Core::Controllers::VibrationController> _vibrationController;
    Gameplay::IGameplayController* _gameplayController = nullptr;
    Gameplay::Condition _inputBlocker;
    Engine::Scope _delayedSteps;
};

GameView& MakeGameView(GameObject& parent, Gameplay::Core::Controllers::SoundController& soundController,
                       Gameplay::Core::Controllers::VibrationController& vibrationController);

/*
 * Plays the sponge's fall, stamping and shake as clips, sounds and vibrations timed from one call.
 * Delayed steps share one scope, so renewing it cancels whatever still waits. The fall also holds
 * an input blocker from its start to its end, and Rest must release it when it cuts a fall short.
 */
#include "game/stage/game_view.hpp"

#include "game/feedback/sound_controller.hpp"
#include "game/feedback/vibration_controller.hpp"
#include "game/flow/i_gameplay_controller.hpp"
#include "framework/core/delayed_action.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/resources.hpp"

using Gameplay::Core::Controllers::SoundController;
using Gameplay::Core::Controllers::VibrationController;

namespace {

// Seconds from the start of the fall, and of the stamp. The clips under animations/ keep to them.
constexpr float FallVibrationTime = 0.3f;
constexpr float LandingTime = 0.4f;
constexpr float FallEndTime = 1;
constexpr float StampContactTime = 1.11f;
constexpr float JumpTime = 1.5f;

constexpr Vec3 ShakePunch{0.4f, 0, 0.04f};
constexpr float ShakeSeconds = 0.6f;
constexpr int ShakeVibrato = 8;

} // namespace

GameView::GameView(Engine::Animator& spongeAnimator, GameObject& spongeContainer,
                   SoundController& soundController, VibrationController& vibrationController)
    : _spongeAnimator(spongeAnimator),
      _spongeContainer(spongeContainer),
      _soundController(soundController),
      _vibrationController(vibrationController) {}

void GameView::Construct(Gameplay::IGameplayController& gameplayController) {
    // Only a pointer is kept, so the controller must still exist when a fall ends.
    _gameplayController = &gameplayController;
    gameplayController.AddInputBlocker(_inputBlocker);
}

void GameView::ActivateFallAnimation() {
    // An earlier fall's last step would otherwise release the blocker in the middle of this one.
    _delayedSteps.Renew();
    _inputBlocker.Fulfill();
    _spongeAnimator->SetEnabled(true);
    _spongeAnimator->Play("SpongeFalling");
    After(FallVibrationTime, [this] { _vibrationController->LightVibrate(); });
    After(LandingTime, [this] { _soundController->PlaySpongeDropSound(); });
    // Two steps, so that input comes back whatever becomes of the first.
    After(FallEndTime, [this] {
        // Without Construct the fall still plays to its end, and there is just nobody to tell.
        if (_gameplayController) {
            _gameplayController->OnInitializationCompleted();
        }
    });
    After(FallEndTime, [this] { _inputBlocker.Unmet(); });
}

void GameView::ActivateStampAnimation() {
    // The scope is not renewed here, so these steps join any that are waiting. The squash begins
    // at 1.11 s and the jump sounds 0.39 s later.
    After(StampContactTime, [this] { _spongeAnimator->Play("SpongeStamping"); });
    After(JumpTime, [this] { _soundController->PlaySpongeJumpSound(); });
}

void GameView::FailShake() {
    StopShake();
    Object().PunchPosition(ShakePunch, ShakeSeconds, ShakeVibrato, 1);
}

void GameView::Rest() {
    _delayedSteps.Renew();
    _spongeAnimator->Rebind();
    StopShake();
    // Renewing the scope has dropped the step that would have released the blocker, so it is done
    // here. When no fall is running there is nothing to release.
    if (_inputBlocker.IsMet()) {
        _inputBlocker.Unmet();
    }
}

void GameView::After(float seconds, Action step) {
    DelayedAction::BySeconds(_delayedSteps, seconds, std::move(step));
}

void GameView::StopShake() {
    // A punch that is cut short leaves the object off its place, so the position is reset too.
    // Otherwise the next shake would start from there and the offsets would add up.
    Engine::KillTweens(Object());
    Object().SetLocalPosition(Vec3(0));
}

GameView& MakeGameView(GameObject& parent, SoundController& soundController,
                       VibrationController& vibrationController) {
    GameObject& view = parent.AddChild("GameView");
    GameObject& container = view.AddChild("SpongeContainer");
    // The clips move the container and the shake moves its parent, so neither overwrites the
    // other's position.
    auto& animator = container.Add<Engine::Animator>(
        Engine::Resources::Load<Engine::AnimatorController>("animations/sponge.json"));
    return view.Add<GameView>(animator, container, soundController, vibrationController);
}

/*
 * Plays the stamp's animation for a level and does its work as the animation's events come in.
 * Activate clears the last run, stores the callbacks, sets up both decals, builds the model on the
 * animator's object and starts the stamping state. From then on the listener drives it: one event
 * prints the picture on the sponge, one plays the sound, and the last removes the model and
 * reports the end.
 */
#include "game/stage/stamp_controller.hpp"

#include "game/feedback/sound_controller.hpp"
#include "game/feedback/vibration_controller.hpp"
#include "game/sponge/sponges_settings.hpp"
#include "game/stage/sponge_controller.hpp"
#include "game/stage/stamp_animation_event_listener.hpp"
#include "framework/logging/log.hpp"
#include "engine/assets/resources.hpp"
#include "engine/render/texture.hpp"

using Listener = StampAnimationEventListener;

StampController::StampController(Engine::Animator& stampAnimator, Listener& listener,
                                 Collaborators collaborators)
    : _stampAnimator(stampAnimator),
      _with(std::move(collaborators)),
      _design(Engine::Resources::Load<StampDesign>("stage/stamp.json")),
      _print{.slot = "_Image"},
      _shadowPrint{
          .slot = "_ImageShadow", .color = Engine::Colors::Black, .offset = {0.005f, -0.007f}, .blur = 2} {
    listener.OnStamp.Subscribe(*this, &StampController::Stamp);
    listener.OnStampSound.Subscribe(*this, &StampController::OnStampSound);
    listener.OnComplete.Subscribe(*this, &StampController::OnComplete);
}

void StampController::Initialize() {
    _stampAnimator->Rebind();
    DestroyModel();
    _onStamp = _onComplete = nullptr;
}

void StampController::Activate(const Level::Parameters& levelParameters, Action onStamp, Action onComplete) {
    // Has to run before the new callbacks are stored, since it clears both.
    Initialize();
    _onStamp = std::move(onStamp);
    _onComplete = std::move(onComplete);

    _print.texture = _shadowPrint.texture =
        levelParameters.stamp.empty() ? nullptr : LoadStampPicture(levelParameters);
    // The level gives the opacity in percent: 40 becomes an alpha of 0.4.
    _shadowPrint.color.a = static_cast<float>(levelParameters.shadowStampOpacity) / 100;

    _stampModel = MakeStamp(_stampAnimator->Object(), _design,
                            _with.spongesSettings.GetSpongeParameters(levelParameters.spongeType).outline);
    // Comes last, so that the animation's events find the callbacks, the picture and the model in
    // place.
    _stampAnimator->Play(Listener::StampingState);
}

void StampController::Stamp() {
    _with.vibrationController->StampVibrate();
    _with.spongeController->SetSpongeMaterialForStamp();
    if (!_print.texture) {
        Log::Warning("StampController", "Stamp sprite on level was null");
        return;
    }
    Engine::Material& foam = _with.spongeController->Sponge().Material();
    _shadowPrint.PaintOn(foam);
    _print.PaintOn(foam);
    // The member is emptied before the call, so an activation calls back at most once, and a
    // callback that activates the stamp again keeps the new one it has set.
    if (const Action onStamp = std::exchange(_onStamp, nullptr)) {
        onStamp();
    }
}

void StampController::OnStampSound() {
    _with.soundController->PlayStampSound();
}

void StampController::OnComplete() {
    DestroyModel();
    if (const Action onComplete = std::exchange(_onComplete, nullptr)) {
        onComplete();
    }
}

void StampController::DestroyModel() {
    if (_stampModel) {
        _stampModel->Object().Destroy();
    }
}

StampController& MakeStampController(GameObject& parent, StampController::Collaborators collaborators) {
    GameObject& root = parent.AddChild("StampController");
    GameObject& rig = root.AddChild("StampRig");
    auto& animator = rig.Add<Engine::Animator>(
        Engine::Resources::Load<Engine::AnimatorController>("animations/stamp.json"));
    // Without the behaviour on both states the listener would not hear that they end, and neither
    // the print nor `onComplete` would follow.
    for (const char* state : {Listener::StampingState, Listener::StampUpState}) {
        animator.AddBehaviour(state, std::make_unique<AnimationStateBehaviour>());
    }
    return root.Add<StampController>(animator, rig.Add<Listener>(), std::move(collaborators));
}

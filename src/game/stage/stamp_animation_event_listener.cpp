/*
 * Turns what the stamp's animator does into three plain events: an animator event named
 * "StampSound" raises the sound, leaving the stamping state raises the print, and leaving the
 * rising state raises the end; other names are ignored.
 */
#include "game/stage/stamp_animation_event_listener.hpp"

void StampAnimationEventListener::Awake() {
    Object().Get<Engine::Animator>().EventReached.Subscribe(*this, [this](const std::string& name) {
        if (name == "StampSound") {
            StampSound();
        }
    });
}

void StampAnimationEventListener::OnStateExit(const Engine::AnimatorState& state) {
    if (state.name == StampingState) {
        OnStamp.Raise();
    } else if (state.name == StampUpState) {
        OnComplete.Raise();
    }
}

void AnimationStateBehaviour::OnStateExit(Engine::Animator& animator, const Engine::AnimatorState& state) {
    if (auto* listener = animator.Object().Find<StampAnimationEventListener>()) {
        listener->OnStateExit(state);
    }
}

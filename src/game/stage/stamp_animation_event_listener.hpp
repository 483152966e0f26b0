#pragma once

#include "engine/animation/animator.hpp"

/// Turns what happens in the stamp's animator, on whose object it lies, into events.
class StampAnimationEventListener final : public Engine::Component {
public:
    static constexpr const char* StampingState = "Stamping";
    static constexpr const char* StampUpState = "StampUp";

    Event<> OnStamp;
    Event<> OnStampSound;
    Event<> OnComplete;

    void OnStateExit(const Engine::AnimatorState& state);
    void StampSound() { OnStampSound.Raise(); }

private:
    void Awake() override;
};

/// Tells the listener on the animator's object, if there is one, that the state has been left.
class AnimationStateBehaviour final : public Engine::StateBehaviour {
public:
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorState& state) override;
};

#include "toolkit/animations/ui_press_animation.hpp"

#include "toolkit/animations/ui_loop_animation.hpp"

namespace LumoGames::UI {

void UiPressAnimation::OnPointerDown(const Engine::PointerEventData&) {
    if (UiLoopAnimation* pulse = LoopAnimation()) {
        pulse->Stop();
    }
    ScaleTo(_settings.downScaleMultiplier, _settings.downDuration).With(_settings.downEase);
}

void UiPressAnimation::OnPointerUp(const Engine::PointerEventData&) {
    ScaleTo(1, _settings.upDuration).With(_settings.upEase).OnComplete([this] {
        if (UiLoopAnimation* pulse = LoopAnimation()) {
            pulse->Play(false);
        }
    });
}

void UiPressAnimation::OnDisable() {
    // A squash that played on would leave a button that is hidden under the finger small for good.
    _tween.Kill();
    Object().SetLocalScale(_initialLocalScale);
}

UiLoopAnimation* UiPressAnimation::LoopAnimation() const {
    UiLoopAnimation* pulse = Object().Find<UiLoopAnimation>();
    return pulse && pulse->IsActiveAndEnabled() ? pulse : nullptr;
}

Engine::Tween UiPressAnimation::ScaleTo(float multiplier, float duration) {
    _tween.Kill();
    // On real time, so that buttons answer while the game stands still.
    return _tween = Object().TweenScale(_initialLocalScale * multiplier, duration).Realtime();
}

} // namespace LumoGames::UI

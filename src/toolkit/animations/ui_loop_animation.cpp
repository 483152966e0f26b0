/*
 * Pulses the scale without end, and puts the saved one back on stopping.
 */
#include "toolkit/animations/ui_loop_animation.hpp"

namespace LumoGames::UI {

void UiLoopAnimation::Play(bool shouldUseDelay) {
    _tween.Kill();
    // Based on the scale saved in `Awake`, not the present one, so that restarts in mid-pulse do
    // not add up.
    _tween = Object()
                 .TweenScale(_initialLocalScale * _settings.scaleMultiplier, _settings.duration)
                 .With(_settings.ease)
                 .Loops(Engine::Forever, LoopType::Yoyo)
                 .Delay(shouldUseDelay ? _settings.delay : 0);
}

void UiLoopAnimation::Stop() {
    _tween.Kill();
    Object().SetLocalScale(_initialLocalScale);
}

} // namespace LumoGames::UI

/*
 * Starts an endless scale tween, on waking if the settings ask for it or whenever a caller does.
 */
#include "toolkit/animations/pulse_animation.hpp"

namespace Animations {

void PulseAnimation::Awake() {
    if (_settings.startOnAwake) {
        StartAnimation();
    }
}

Engine::Tween PulseAnimation::StartAnimation() {
    _tween.Kill();
    // A restart may come halfway through a pulse, so the scale returns to its start value.
    Object().SetLocalScale(Vec3(_settings.startValue));
    return _tween = Object()
                        .TweenScale(_settings.endValue, _settings.duration)
                        .With(Ease::InOutSine)
                        .Loops(Engine::Forever, LoopType::Yoyo);
}

} // namespace Animations

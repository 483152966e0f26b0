#include "toolkit/animations/shake_animation.hpp"

#include "engine/core/random.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Animations {
namespace {

constexpr float JoltsPerSecond = 10;
/// How many degrees a jolt may stray from straight back.
constexpr float Randomness = 90;

} // namespace

void ShakeAnimation::Awake() {
    if (_settings.startOnAwake) {
        StartAnimation();
    }
}

Engine::Tween ShakeAnimation::StartAnimation() {
    // A shake that is cut short would otherwise leave its offset behind.
    _tween.Complete();
    const Vec2 rest = Rect().AnchoredPosition();
    const int jolts = std::max(2, static_cast<int>(JoltsPerSecond * _settings.duration));
    const Engine::Sequence shake(*this);
    float degrees = Engine::Random::Range(0, 360);
    for (int i = 0; i < jolts; ++i) {
        const float reach = i + 1 < jolts ? _settings.force * (1 - float(i) / float(jolts)) : 0;
        const Vec2 offset = reach * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        shake.Append(Rect()
                         .TweenAnchoredPosition(rest + offset, _settings.duration / float(jolts))
                         .With(Ease::InOutSine));
        degrees += 180 + Engine::Random::Range(-Randomness, Randomness);
    }
    return _tween = shake;
}

} // namespace Animations

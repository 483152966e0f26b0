#include "engine/tween/ease.hpp"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

using EaseIn = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return t * t * (t + TenPercentOvershoot * (t - 1));
}

float Out(EaseIn in, float t) {
    return 1 - in(1 - t);
}

float InOut(EaseIn in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    // clang-format off
    switch (ease) {
    case Ease::Linear:     break;
    case Ease::OutSine:    return Out(Sine, t);
    case Ease::InOutSine:  return InOut(Sine, t);
    case Ease::OutQuad:    return Out(Quad, t);
    case Ease::InCubic:    return Cubic(t);
    case Ease::OutCubic:   return Out(Cubic, t);
    case Ease::InBack:     return Back(t);
    case Ease::OutBack:    return Out(Back, t);
    case Ease::InOutBack:  return InOut(Back, t);
    }
    // clang-format on
    return t;
}

} // namespace Engine

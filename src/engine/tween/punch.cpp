#include "engine/tween/punch.hpp"

#include <numbers>

namespace Engine {

Tween Punch(const Owner& owner, float duration, int vibrato, float elasticity,
            std::function<void(float)> apply) {
    const float swings = std::max(2.0f, std::round(float(vibrato) * duration));
    const auto swing = [swings, elasticity, apply = std::move(apply)](float t) {
        const float wave = std::sin(t * swings * std::numbers::pi_v<float>);
        apply((1 - t) * (wave < 0 ? wave * elasticity : wave));
    };
    return Tween(owner, duration, swing).With(Ease::Linear);
}

} // namespace Engine

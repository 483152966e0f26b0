#pragma once

#include "toolkit/animations/i_tweener.hpp"
#include "engine/scene/component.hpp"

namespace Animations {

struct ShakeSettings {
    bool startOnAwake = false;
    float duration = 0.25f;
    /// The length of the first jolt, in units of the UI.
    float force = 3;
};

/// Jolts its rectangle about, ever less far, and leaves it where it was.
class ShakeAnimation final : public Engine::Component, public Interfaces::ITweener {
public:
    explicit ShakeAnimation(ShakeSettings settings = {}) : _settings(settings) {}

    Engine::Tween StartAnimation() override;

private:
    void Awake() override;

    ShakeSettings _settings;
    Engine::Tween _tween;
};

} // namespace Animations

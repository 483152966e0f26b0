#pragma once

#include "toolkit/animations/i_tweener.hpp"
#include "engine/scene/component.hpp"

namespace Animations {

struct PulseSettings {
    bool startOnAwake = false;
    /// Of each way.
    float duration = 0.5f;
    float startValue = 1;
    float endValue = 0.8f;
};

/// Scales its object to and fro without end.
class PulseAnimation final : public Engine::Component, public Interfaces::ITweener {
public:
    explicit PulseAnimation(PulseSettings settings = {}) : _settings(settings) {}

    Engine::Tween StartAnimation() override;

private:
    void Awake() override;

    PulseSettings _settings;
    Engine::Tween _tween;
};

} // namespace Animations

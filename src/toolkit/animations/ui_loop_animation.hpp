#pragma once

#include "engine/scene/component.hpp"

namespace LumoGames::UI {

struct LoopSettings {
    float scaleMultiplier = 1.075f;
    Ease ease = Ease::OutBack;
    float duration = 0.625f;
    float delay = 1;
};

/// Pulses its object for as long as it is enabled.
class UiLoopAnimation final : public Engine::Component {
public:
    explicit UiLoopAnimation(LoopSettings settings = {}) : _settings(settings) {}

    void Play(bool shouldUseDelay);
    /// Leaves the object at the scale that it was made with.
    void Stop();

private:
    void Awake() override { _initialLocalScale = Object().LocalScale(); }
    void OnEnable() override { Play(true); }
    void OnDisable() override { Stop(); }

    LoopSettings _settings;
    Vec3 _initialLocalScale{1};
    Engine::Tween _tween;
};

} // namespace LumoGames::UI

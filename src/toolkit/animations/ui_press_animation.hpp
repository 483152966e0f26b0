#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace LumoGames::UI {

class UiLoopAnimation;

struct PressSettings {
    float downScaleMultiplier = 0.85f;
    float downDuration = 0.15f;
    float upDuration = 0.3f;
    Ease downEase = Ease::OutSine;
    Ease upEase = Ease::OutBack;
};

/// Squashes its object under the finger. A pulse on the same object rests meanwhile.
class UiPressAnimation final : public Engine::Component, public Engine::IPointerPressHandler {
public:
    explicit UiPressAnimation(PressSettings settings = {}) : _settings(settings) {}

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;

private:
    void Awake() override { _initialLocalScale = Object().LocalScale(); }
    void OnDisable() override;

    /// Null when there is none, or it is switched off.
    UiLoopAnimation* LoopAnimation() const;
    Engine::Tween ScaleTo(float multiplier, float duration);

    PressSettings _settings;
    Vec3 _initialLocalScale{1};
    Engine::Tween _tween;
};

} // namespace LumoGames::UI

#pragma once

#include "engine/scene/component.hpp"

namespace Kit {

/// Makes its object spring to full size each time that it is shown, even while game time stands still.
class PopInAnimation final : public Engine::Component {
public:
    explicit PopInAnimation(float fromScale, float delay = 0) : _fromScale(fromScale), _delay(delay) {}

private:
    void OnEnable() override {
        Object().SetLocalScale(Vec3(_fromScale));
        _tween = Object().TweenScale(1, 0.3f).With(Ease::OutBack).Delay(_delay).Realtime();
    }
    void OnDisable() override { _tween.Kill(); }

    float _fromScale;
    float _delay;
    Engine::Tween _tween;
};

} // namespace Kit

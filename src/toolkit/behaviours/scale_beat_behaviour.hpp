/*
 * Runs a timer round the loop and sets the scale to the one read in `Start` times the curve's
 * value at that fraction.
 */
#pragma once

#include "engine/core/time.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/curve.hpp"

/// Multiplies its object's scale by a curve over 0..1, again and again.
class ScaleBeatBehaviour final : public Engine::Component {
public:
    /// `loopDuration` is above 0.
    ScaleBeatBehaviour(Engine::Curve scaleMultiplierCurve, float loopDuration)
        : _scaleMultiplierCurve(std::move(scaleMultiplierCurve)), _loopDuration(loopDuration) {}

private:
    void Start() override { _startLocalScale = Object().LocalScale(); }

    void Update() override {
        // The remainder carries over, so the beat keeps time: in a loop of 1 second, 0.95 plus 0.1
        // goes on from 0.05.
        _timer = std::fmod(_timer + Engine::Time::DeltaTime(), _loopDuration);
        Object().SetLocalScale(_startLocalScale * _scaleMultiplierCurve.Evaluate(_timer / _loopDuration));
    }

    Engine::Curve _scaleMultiplierCurve;
    float _loopDuration;
    Vec3 _startLocalScale{1};
    float _timer = 0;
};

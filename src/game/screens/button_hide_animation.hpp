#pragma once

#include "engine/scene/component.hpp"

namespace UI {

/// Slides a side button off the screen after a win, and back when a level starts.
class ButtonHideAnimation final : public Engine::Component {
public:
    explicit ButtonHideAnimation(float hidePositionX = -450, float showPositionX = -185,
                                 float animationTime = 0.5f)
        : _hidePositionX(hidePositionX), _showPositionX(showPositionX), _animationTime(animationTime) {}

    void HideButton() { SlideTo(_hidePositionX); }
    void ShowButton() { SlideTo(_showPositionX); }

private:
    void Awake() override;
    void SlideTo(float x);

    float _hidePositionX;
    float _showPositionX;
    float _animationTime;
};

} // namespace UI

#pragma once

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

/// A label that drifts away and fades, from the same place each time that it is shown.
class MoveAndFadeUIBehaviour final : public Engine::Component {
public:
    struct Settings {
        /// Units a second.
        Vec2 motionSpeed{0};
        float fadeDuration = 1;
        bool destroyOnFadeOut = false;
    };

    MoveAndFadeUIBehaviour(RectTransform& sbjRectTransform, Engine::CanvasGroup& sbjCanvasGroup,
                           Settings settings);

private:
    void OnEnable() override { _timer = 0; }
    void Update() override;

    Ref<RectTransform> _sbjRectTransform;
    Ref<Engine::CanvasGroup> _sbjCanvasGroup;
    Settings _settings;
    Vec2 _initialPosition;
    float _startAlfa;
    float _timer = 0;
};

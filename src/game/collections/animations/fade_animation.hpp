#pragma once

#include "game/collections/animations/common_animation.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Collections::Animations {

class FadeAnimation final : public CommonAnimation {
public:
    FadeAnimation(Engine::CanvasGroup& canvasGroup, float startAlpha, float endAlpha, float duration)
        : _canvasGroup(canvasGroup), _startAlpha(startAlpha), _endAlpha(endAlpha), _duration(duration) {}

    void Play(Engine::Action onComplete) override {
        CommonAnimation::Play(std::move(onComplete));
        // The end of an earlier fade-out would hide a window that has been opened again.
        KillTweens(*_canvasGroup);
        _canvasGroup->SetAlpha(_startAlpha);
        _canvasGroup->TweenFade(_endAlpha, _duration).OnComplete([this] { Complete(); });
    }

private:
    Ref<Engine::CanvasGroup> _canvasGroup;
    float _startAlpha;
    float _endAlpha;
    float _duration;
};

} // namespace Collections::Animations

#pragma once

#include "engine/scene/component.hpp"

namespace Engine {

/// Fades and locks everything on and under its object at once.
class CanvasGroup final : public Component {
public:
    /// An invisible group still catches touches.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    Tween TweenFade(float to, float duration) {
        return TweenProperty(*this, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
    }

    /// When off, touches are swallowed unanswered.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// When off, touches pass through to what lies behind.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace Engine

#pragma once

#include "engine/ui/canvas_group.hpp"

namespace UI {

/// Keeps the player's finger off everything behind it, while a tutorial points at something before it.
class ClickBlocker final : public Engine::Component {
public:
    explicit ClickBlocker(Engine::CanvasGroup& canvasGroup) : _canvasGroup(canvasGroup) {}

    void ShowBlocking();
    /// Invisible, and touches pass through.
    void ShowDetectOnly(Action callback);
    void Hide();

    void OnImageClick();

private:
    void Show(bool detectOnly);

    Ref<Engine::CanvasGroup> _canvasGroup;
    bool _detectOnly = false;
    Action _callback;
};

/// A hidden blocker that dims all of `parent`.
ClickBlocker& MakeClickBlocker(GameObject& parent);

} // namespace UI

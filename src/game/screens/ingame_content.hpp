#pragma once

#include "engine/ui/canvas_group.hpp"

namespace UI {

/// The HUD's controls as a whole: there while a level is played, gone soon after it is won.
class IngameContent final : public Engine::Component {
public:
    explicit IngameContent(Engine::CanvasGroup& group) : _group(group) {}

private:
    void Awake() override;

    void Show();
    void Hide();

    Ref<Engine::CanvasGroup> _group;
};

} // namespace UI

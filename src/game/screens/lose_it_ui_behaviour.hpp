#pragma once

#include "engine/ui/canvas_group.hpp"

#include <optional>

/// Holds back the way to decline an offer: each time that it is enabled, its group is hidden and locked for
/// a delay that remote configuration sets.
class LoseItUIBehaviour final : public Engine::Component {
public:
    explicit LoseItUIBehaviour(Engine::CanvasGroup& sbjCanvasGroup) : _sbjCanvasGroup(sbjCanvasGroup) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine Reveal();
    void Conceal();

    Ref<Engine::CanvasGroup> _sbjCanvasGroup;
    std::optional<float> _loseItDelay;
};

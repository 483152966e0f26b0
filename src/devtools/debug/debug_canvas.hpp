#pragma once

#include "engine/gui/gui_component.hpp"

namespace ExQiv::Core::UI::Debugging {

/// Draws one debug window. Each fills the screen, so of those that are shown only the one with the highest
/// sorting order is drawn; among equals, the one that was shown last.
class DebugCanvas final : public Engine::GuiComponent {
public:
    explicit DebugCanvas(Action draw) : _draw(std::move(draw)) {}

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void OnGui() override;

private:
    static const DebugCanvas* Topmost();

    Action _draw;
    int _sortingOrder = 0;
};

} // namespace ExQiv::Core::UI::Debugging

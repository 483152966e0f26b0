/*
 * Lets each enabled canvas find out for itself, by a search through the enabled GUI components,
 * whether it is the one to draw.
 */
#include "devtools/debug/debug_canvas.hpp"

#include "engine/scene/enabled_components.hpp"

namespace ExQiv::Core::UI::Debugging {

void DebugCanvas::OnGui() {
    if (Topmost() == this) {
        _draw();
    }
}

const DebugCanvas* DebugCanvas::Topmost() {
    const DebugCanvas* topmost = nullptr;
    for (const GuiComponent* tool : Engine::EnabledComponents<GuiComponent>::All()) {
        const auto* canvas = dynamic_cast<const DebugCanvas*>(tool);
        // With orders 1, 3 and 3, `>=` makes the third win.
        if (canvas && (!topmost || canvas->_sortingOrder >= topmost->_sortingOrder)) {
            topmost = canvas;
        }
    }
    return topmost;
}

} // namespace ExQiv::Core::UI::Debugging

#pragma once

#include "devtools/debug/option_category.hpp"
#include "engine/gui/gui_component.hpp"

namespace Debugging {

/// Lists options as buttons and fields, a category at a time, in a window that leaves the game running and
/// the sponge in sight. It is open while it is enabled.
class DebugPanel final : public Engine::GuiComponent {
public:
    explicit DebugPanel(std::vector<OptionCategory> categories) : _categories(std::move(categories)) {}

    void OnGui() override;

private:
    void DrawTabs();

    std::vector<OptionCategory> _categories;
    std::size_t _shown = 0;
};

} // namespace Debugging

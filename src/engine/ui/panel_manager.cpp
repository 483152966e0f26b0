/*
 * Keeps the registered panels, initialises them when the level starts and closes the others of a
 * group when one opens.
 */
#include "engine/ui/panel_manager.hpp"

namespace Engine {

void PanelManager::OnLevelStart() {
    for (const Ref<Panel>& panel : std::vector(_panels)) {
        if (panel) {
            panel->InitializeOnce();
        }
    }
}

void PanelManager::Register(Panel& panel) {
    _panels.emplace_back(panel);
}

void PanelManager::CloseRivalsOf(const Panel& panel) const {
    const std::string& group = panel._options.group;
    // Goes through a copy, since handlers of `Closed` may register panels.
    for (const Ref<Panel>& other : std::vector(_panels)) {
        if (!group.empty() && other && other.Get() != &panel && other->_options.group == group) {
            other->Close();
        }
    }
}

} // namespace Engine

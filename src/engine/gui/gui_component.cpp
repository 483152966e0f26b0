/*
 * Keeps the shared list of enabled tools that `GuiContext::RunFrame` walks.
 */
#include "engine/gui/gui_component.hpp"

#include "engine/scene/enabled_components.hpp"

namespace Engine {

void GuiComponent::OnEnable() {
    EnabledComponents<GuiComponent>::Add(*this);
}

void GuiComponent::OnDisable() {
    EnabledComponents<GuiComponent>::Remove(*this);
}

} // namespace Engine

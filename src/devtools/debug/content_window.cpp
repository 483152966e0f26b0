/*
 * Draws the loaded text in a read-only box that fills the rest of the window.
 */
#include "devtools/debug/content_window.hpp"

#include <imgui_stdlib.h>

namespace ExQiv::Core::UI::Debugging {

void ContentWindow::DrawBody() {
    ImGui::InputTextMultiline("##body", &_contentData, ImGui::GetContentRegionAvail(),
                              ImGuiInputTextFlags_ReadOnly);
}

} // namespace ExQiv::Core::UI::Debugging

/*
 * Draws a window that fills the display, with a header row above whatever the caller's callback
 * draws.
 */
#include "engine/gui/full_screen.hpp"

#include "engine/gui/gui.hpp"

namespace Engine::Gui {

bool FullScreen(const std::string& title, const Action& drawContent) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::Begin(("full screen: " + title).c_str(), nullptr, ImGuiWindowFlags_NoDecoration);
    // `Begin` has already read the rounding, so popping it here keeps square corners off windows
    // that the content opens.
    ImGui::PopStyleVar();

    const bool goesBack = Button("Back");
    ImGui::SameLine();
    ImGui::TextUnformatted(title.c_str());
    Name(title);
    ImGui::Separator();
    drawContent();
    ImGui::End();
    return goesBack;
}

} // namespace Engine::Gui

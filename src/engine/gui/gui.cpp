/*
 * Wraps Dear ImGui's widgets so that they can be looked up by name, and decides when a tooltip
 * shows. `Name` and `Tooltip` both read the item submitted last, so they must follow their widget
 * directly. What they record lives in the shared `GuiContext`, which starts afresh with its next
 * frame.
 */
#include "engine/gui/gui.hpp"

#include "engine/core/store.hpp"
#include "engine/gui/gui_context.hpp"

#include <imgui_internal.h>

namespace Engine::Gui {

bool Button(const std::string& label, ImVec2 size) {
    const bool isPressed = ImGui::Button(label.c_str(), size);
    Name(label);
    return isPressed;
}

bool Button(const std::string& label, Color color, ImVec2 size) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(Colors::White));
    ImGui::PushStyleColor(ImGuiCol_Button, ToImGui(color));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ToImGui(Lerp(color, Colors::White, 0.15f)));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ToImGui(Lerp(color, Colors::Black, 0.15f)));
    const bool isPressed = Button(label, size);
    ImGui::PopStyleColor(4);
    return isPressed;
}

void Name(const std::string& name) {
    const ImGuiWindow& window = *ImGui::GetCurrentWindowRead();
    // A widget that is skipped, hidden or scrolled out of view gets no entry, so a lookup can't
    // find what the user can't see.
    if (window.SkipItems || window.Hidden || !ImGui::IsItemVisible()) {
        return;
    }
    ImRect shown(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    shown.ClipWithFull(window.ClipRect);
    // Flipping y makes the lower left corner the minimum: on a display 600 high, a widget from y
    // 100 to 130 spans 470 to 500. A repeated name replaces the earlier entry.
    Static<GuiContext>().widgets[name] = {ToScreen(shown.GetBL()), ToScreen(shown.GetTR())};
}

const std::map<std::string, Area>& Widgets() {
    return Static<GuiContext>().widgets;
}

void Tooltip(const std::string& text) {
    GuiContext& context = Static<GuiContext>();
    const ImGuiID widget = ImGui::GetItemID();
    if (widget != 0 && ImGui::IsItemActive()) {
        context.pressedWidget = widget;
    }
    if (!ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
        // Each widget that isn't hovered passes here, so only the pressed one may clear the mark.
        if (context.pressedWidget == widget) {
            context.pressedWidget = 0;
        }
    } else if (widget == 0 || context.pressedWidget != widget) {
        // An item without an ID, such as plain text, can't hold the mark and so shows its tooltip
        // whenever it is hovered.
        ImGui::SetTooltip("%s", text.c_str());
        context.tooltip = text;
    }
}

const std::string& ShownTooltip() {
    return Static<GuiContext>().tooltip;
}

bool IsTyping(const char* label) {
    // A number field gives its text the field's own ID, and its step buttons IDs of their own. Asking for the
    // ID must not mark it as drawn, or Dear ImGui would not find it inside the field's group.
    const ImGuiID field = ImGui::GetCurrentWindowRead()->GetIDNoKeepAlive(label);
    return ImGui::GetActiveID() == field && ImGui::GetInputTextState(field) != nullptr;
}

ImVec2 FromScreen(Vec2 pixel) {
    return {pixel.x, ImGui::GetIO().DisplaySize.y - pixel.y};
}

Vec2 ToScreen(ImVec2 point) {
    return {point.x, ImGui::GetIO().DisplaySize.y - point.y};
}

} // namespace Engine::Gui

/*
 * Draws the debug panel anew in each frame: a flow of category buttons, then the options of the
 * chosen category. Buttons run their action through a guard, while fields show what their reader
 * returns and hand what is entered to their writer. The panel itself remembers just which category
 * is chosen, so a value changed elsewhere shows up in the next frame.
 */
#include "devtools/debug/debug_panel.hpp"

#include "toolkit/kit/look.hpp"
#include "engine/core/debug.hpp"
#include "engine/gui/gui.hpp"

#include <fmt/format.h>
#include <imgui_stdlib.h>

#include <charconv>

namespace Debugging {
namespace {

namespace Gui = Engine::Gui;

// In pixels.
constexpr float PanelWidth = 524;
constexpr float NumberWidth = 90;
constexpr float ChoiceWidth = 170;
/// The share of the screen's height above the panel: it lies between the level's title and the sponge.
constexpr float TopShare = 0.09f;

// Has to run right before `ImGui::Begin`, as it sets up the next window. The position is applied
// only when the window appears, so it can be dragged afterwards. Equal least and greatest widths
// fix the width, while the height follows the content. On a screen of 1080 x 1920 the panel starts
// at x = (1080 - 524) / 2 = 278 and y = 172.8.
void PlaceWindow() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const float width = std::min(PanelWidth, screen.x);
    const float top = screen.y * TopShare;
    ImGui::SetNextWindowPos({(screen.x - width) / 2, top}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSizeConstraints({width, 0}, {width, screen.y - top});
}

/// Keeps a button on the line of the one before it, if it fits there.
void FlowButton(const std::string& label) {
    const float width = ImGui::CalcTextSize(label.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x;
    // Joins the line first, because only then does the remaining width tell whether the button
    // fits.
    ImGui::SameLine();
    if (width > ImGui::GetContentRegionAvail().x) {
        ImGui::NewLine();
    }
}

void DrawButtons(const std::vector<ButtonOption>& buttons) {
    for (const ButtonOption& button : buttons) {
        if (&button != &buttons.front()) {
            FlowButton(button.name);
        }
        if (Gui::Button(button.name)) {
            Engine::Debug::Guarded(button.press);
        }
    }
}

// Writes only when the whole text is a number: "12" is taken, while "12a", "+5" and a number too
// large for an int are logged and leave the value alone.
void WriteNumber(const FieldOption& field, const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    if (const auto [stop, error] = std::from_chars(text.data(), end, value);
        error != std::errc() || stop != end) {
        return Engine::Debug::LogWarning(fmt::format("{}: \"{}\" is not a 32-bit integer", field.name, text));
    }
    field.write(value);
}

/// A text field, because a number field would not report the value that it already holds.
void DrawNumber(const FieldOption& field, int value) {
    // Made afresh from the value in each frame. ImGui keeps its own copy while the field is
    // edited, so typing is not lost.
    std::string text = fmt::to_string(value);
    ImGui::SetNextItemWidth(NumberWidth);
    const bool isEntered = ImGui::InputText(
        field.name.c_str(), &text, ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll);
    Gui::Name(field.name);
    if (isEntered) {
        WriteNumber(field, text);
    }
}

// `value` is used as an index, so the field's reader must return a position within its choices.
void DrawChoice(const FieldOption& field, int value) {
    ImGui::SetNextItemWidth(ChoiceWidth);
    if (!ImGui::BeginCombo(field.name.c_str(), field.choices[value], ImGuiComboFlags_HeightLarge)) {
        return Gui::Name(field.name);
    }
    for (int choice = 0; choice < std::ssize(field.choices); ++choice) {
        if (ImGui::Selectable(field.choices[choice], choice == value)) {
            field.write(choice);
        }
        Gui::Name(field.choices[choice]);
    }
    // ImGui wants this call only after a `BeginCombo` that returned true, hence the early return
    // above.
    ImGui::EndCombo();
}

void DrawOptions(const OptionCategory& category) {
    // Asked before the fields are read, since their readers may need objects that only the game
    // scene has.
    if (!category.isAvailable()) {
        return ImGui::TextDisabled("Not in this scene");
    }
    DrawButtons(category.buttons);
    for (const FieldOption& field : category.fields) {
        (field.choices.empty() ? DrawNumber : DrawChoice)(field, field.read());
    }
}

} // namespace

void DebugPanel::OnGui() {
    bool staysOpen = true;
    PlaceWindow();
    if (ImGui::Begin("Debug (F1)", &staysOpen, ImGuiWindowFlags_AlwaysAutoResize)) {
        DrawTabs();
        ImGui::Separator();
        DrawOptions(_categories.at(_shown));
    }
    // Due even when `Begin` returns false, as it does for a collapsed window.
    ImGui::End();
    // The window's close button clears `staysOpen`, and disabling the component is what closes the
    // panel.
    SetEnabled(staysOpen);
}

void DebugPanel::DrawTabs() {
    // Buttons, because a tab bar can't wrap.
    for (std::size_t i = 0; i < _categories.size(); ++i) {
        const std::string& name = _categories[i].name;
        if (i > 0) {
            FlowButton(name);
        }
        if (Gui::Button(name, i == _shown ? Kit::Palette().plum : Kit::Palette().muted)) {
            // The options are drawn after the tabs, so the new category shows in the same frame.
            _shown = i;
        }
    }
}

} // namespace Debugging

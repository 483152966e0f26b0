/*
 * Draws the labelled rows, headings and texts that the editor's panels are made of. Text, Slider,
 * Colour, Choice and Asset each hand a widget to Row, which sets the label and the layout and
 * passes back whether the value has changed. The widgets write straight into the caller's value.
 */
#include "devtools/editor/windows/fields.hpp"

#include "toolkit/kit/look.hpp"

#include <imgui_stdlib.h>

namespace LevelEditor::Fields {
namespace {

namespace Gui = Engine::Gui;

constexpr float LabelWidth = 120;

bool Option(const std::string& name, bool isSelected) {
    const bool isChosen = ImGui::Selectable(name.c_str(), isSelected);
    Gui::Name(name);
    return isChosen;
}

} // namespace

bool Row(const char* label, const std::function<bool(const char*)>& widget) {
    // The label opens an id scope, which lets every widget go by the same "##value". Two rows in
    // one scope therefore need different labels.
    ImGui::PushID(label);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label);
    ImGui::SameLine(LabelWidth);
    // The group makes one item of all that the widget draws, such as Asset's text field and arrow,
    // so the name below covers the whole.
    ImGui::BeginGroup();
    // A tiny negative width makes the widget reach to the right edge.
    ImGui::SetNextItemWidth(-FLT_MIN);
    const bool hasChanged = widget("##value");
    ImGui::EndGroup();
    Gui::Name(label);
    ImGui::PopID();
    return hasChanged;
}

bool Text(const char* label, std::string& text, const char* hint) {
    return Row(label, [&](const char* id) { return ImGui::InputTextWithHint(id, hint, &text); });
}

bool Slider(const char* label, float& value, float least, float most) {
    return Row(label, [&](const char* id) {
        return ImGui::SliderFloat(id, &value, least, most, "%.2f", ImGuiSliderFlags_AlwaysClamp);
    });
}

bool Colour(const char* label, Color& color, bool hasAlpha) {
    return Row(label, [&](const char* id) {
        Vec4 channels = color.ToVec4();
        const ImGuiColorEditFlags alpha =
            hasAlpha ? ImGuiColorEditFlags_AlphaBar | ImGuiColorEditFlags_AlphaPreviewHalf
                     : ImGuiColorEditFlags_NoAlpha;
        // ColorEdit4 reads and writes four floats from this address on, so the channels must lie
        // in a row in Vec4.
        const bool hasChanged = ImGui::ColorEdit4(id, &channels.x, ImGuiColorEditFlags_DisplayHex | alpha);
        color = {channels.r, channels.g, channels.b, channels.a};
        return hasChanged;
    });
}

bool Choice(const char* label, int& index, std::span<const std::string_view> names) {
    return Row(label, [&](const char* id) {
        const int before = index;
        // The index must be valid for `names` even while the list is closed, since the preview
        // reads it.
        if (ImGui::BeginCombo(id, std::string(names[index]).c_str(), ImGuiComboFlags_HeightLargest)) {
            for (int i = 0; i < std::ssize(names); ++i) {
                // Compared with the index from before, so the mark does not jump while the rest of
                // the list is drawn. Picking the marked name again is no change.
                index = Option(std::string(names[i]), i == before) ? i : index;
            }
            ImGui::EndCombo();
        }
        return index != before;
    });
}

bool Asset(const char* label, std::string& asset, const std::function<std::vector<std::string>()>& list) {
    return Row(label, [&](const char* id) {
        // Leaves a square at the end of the line for the arrow that opens the list.
        ImGui::SetNextItemWidth(-ImGui::GetFrameHeight());
        ImGui::InputTextWithHint(id, "none", &asset);
        // Half a path names no picture.
        bool hasChanged = ImGui::IsItemDeactivatedAfterEdit();
        ImGui::SameLine(0, 0);
        if (ImGui::BeginCombo("##list", "",
                              ImGuiComboFlags_NoPreview | ImGuiComboFlags_PopupAlignLeft |
                                  ImGuiComboFlags_HeightLarge)) {
            // Asked for in every frame that the list is open, so `list` should not be slow.
            std::vector<std::string> choices = list();
            // The empty path comes first and is shown as "none", which gives a way to clear the
            // field.
            choices.insert(choices.begin(), "");
            for (const std::string& choice : choices) {
                if (Option(choice.empty() ? "none" : choice, choice == asset)) {
                    asset = choice;
                    hasChanged = true;
                }
            }
            ImGui::EndCombo();
        }
        return hasChanged;
    });
}

bool Section(const char* title, bool startsOpen) {
    ImGui::PushStyleColor(ImGuiCol_Header,
                          Gui::ToImGui(Lerp(Kit::Palette().cream, Kit::Palette().plum, 0.16f)));
    const bool isOpen = ImGui::CollapsingHeader(title, startsOpen ? ImGuiTreeNodeFlags_DefaultOpen : 0);
    ImGui::PopStyleColor();
    Gui::Name(title);
    return isOpen;
}

void Heading(const char* title) {
    ImGui::Spacing();
    Paragraph(title, Kit::Palette().plum);
    ImGui::Separator();
}

Color ErrorColor() {
    return Lerp(Kit::Palette().coral, Kit::Palette().ink, 0.25f);
}

void Paragraph(const std::string& text, Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, Gui::ToImGui(color));
    // Passed as an argument, so that a percent sign in the text is not read as a format.
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
}

void Note(const std::string& text) {
    Paragraph(text, Kit::Palette().muted);
}

void Tooltip(const char* text) {
    Gui::Tooltip(text);
}

ImVec2 Share(int count) {
    // Three buttons on a line of 320 with a spacing of 10 get (320 - 20) / 3 = 100 each. The count
    // must be at least 1, and the height of 0 leaves that to ImGui.
    const float gaps = ImGui::GetStyle().ItemSpacing.x * float(count - 1);
    return {(ImGui::GetContentRegionAvail().x - gaps) / float(count), 0};
}

} // namespace LevelEditor::Fields

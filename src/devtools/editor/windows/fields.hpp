#pragma once

#include "engine/gui/gui.hpp"

#include <functional>
#include <span>

/// The rows of the editor's panels: a label on the left, by which tests find the row, and a widget beside it.
/// Each tells whether its value has changed.
namespace LevelEditor::Fields {

/// `widget` is given the label to pass to Dear ImGui.
bool Row(const char* label, const std::function<bool(const char*)>& widget);

bool Text(const char* label, std::string& text, const char* hint = "");
bool Slider(const char* label, float& value, float least, float most);
bool Colour(const char* label, Color& color, bool hasAlpha = false);
bool Choice(const char* label, int& index, std::span<const std::string_view> names);
/// A path that can be typed, or picked from what `list` finds when it is asked.
bool Asset(const char* label, std::string& asset, const std::function<std::vector<std::string>()>& list);

template <class Enum>
    requires std::is_enum_v<Enum>
bool Choice(const char* label, Enum& value, std::span<const std::string_view> names) {
    int index = static_cast<int>(value);
    const bool hasChanged = Choice(label, index, names);
    value = static_cast<Enum>(index);
    return hasChanged;
}

/// A part of a panel that folds away. Tells whether it is open.
bool Section(const char* title, bool startsOpen = true);
void Heading(const char* title);
/// Text that wraps.
void Paragraph(const std::string& text, Color color);
/// Dark enough to be read on the panels, and under white text.
Color ErrorColor();
void Note(const std::string& text);
/// For the widget that was drawn last.
void Tooltip(const char* text);

/// The size of each of `count` buttons that fill what is left of a line.
ImVec2 Share(int count);

} // namespace LevelEditor::Fields

#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <imgui.h>

#include <map>
#include <string>

/// What a `GuiComponent` needs beside Dear ImGui's own functions.
namespace Engine::Gui {

/// A button that tests find by its label.
bool Button(const std::string& label, ImVec2 size = {});
/// The same in a colour of its own, with white text.
bool Button(const std::string& label, Color color, ImVec2 size = {});

/// Lets tests find the widget that was drawn last.
void Name(const std::string& name);
/// The visible parts of this frame's named widgets, in the screen's pixels.
const std::map<std::string, Area>& Widgets();
/// Shows `text` by the pointer while it rests on the widget drawn last, even a disabled one. Once the widget
/// is pressed, its tooltip waits until the pointer has left it, and covers nothing that the press brought up.
void Tooltip(const std::string& text);
/// What this frame's tooltip says; empty when none shows.
const std::string& ShownTooltip();
/// Whether the text of the field drawn with `label` is being typed into. For a number field that is its text,
/// and not its step buttons.
bool IsTyping(const char* label);

/// Dear ImGui counts from the top of the screen, all else from the bottom.
ImVec2 FromScreen(Vec2 pixel);
Vec2 ToScreen(ImVec2 point);

inline ImVec4 ToImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

} // namespace Engine::Gui

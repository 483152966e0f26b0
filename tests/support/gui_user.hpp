#pragma once

#include "engine/core/math.hpp"

#include <string>

/// Works the tools' windows of the running app with mouse and keyboard, stepping the app as it goes. Widgets
/// go by the label of their `Gui::Button` or by their `Gui::Name`; one that is not on screen throws.
namespace GuiUser {

bool Sees(const std::string& widget);
void Click(const std::string& widget);
void ClickAt(Vec2 pixel);
/// Rests the pointer on a widget, and tells what its tooltip says.
std::string Hover(const std::string& widget);
void Drag(Vec2 from, Vec2 to);
/// Presses a key, such as "Tab", for the widget that has the keyboard.
void Press(const std::string& key);
/// Replaces the text of a field, and presses `then`, or no key when it is empty.
void Type(const std::string& widget, const std::string& text, const std::string& then = "Return");

} // namespace GuiUser

#pragma once

#include "toolkit/kit/popup_frame.hpp"

namespace Kit {

/// A dimmer that reaches past the safe area to the screen's edges, wherever `parent` lies.
Engine::Image& MakeScreenDimmer(GameObject& parent);

/// A dimmed screen, and a frame that pops in whenever it is shown.
PopupFrame MakeDialog(GameObject& root, const PopupOptions& options);

/// The dialog's one answer, named "accept", at the bottom of its content.
Engine::Button& MakeAcceptButton(GameObject& content, std::string term);

/// One of two answers of the same size, in a bottom `corner` of the content.
Engine::Button& MakePairedButton(GameObject& content, std::string name, Vec2 corner, std::string term,
                                 Color color);

/// Of the rows of a list in a dialog.
inline constexpr float RowHeight = 150;
inline constexpr float RowPitch = RowHeight + 24;

/// A well with a term and a switch, and a glyph before them if `icon` names one. All of it takes the tap.
Engine::Toggle& MakeSwitchRow(RectTransform& rect, std::string term, bool isOn, const std::string& icon = {});

/// A row that leads to another dialog.
Engine::Button& MakeButtonRow(RectTransform& rect, std::string term, const std::string& icon);

/// A quiet button for what leads out of the game: a coloured term in a thin outline.
Engine::Button& MakeLink(RectTransform& rect, std::string term);

} // namespace Kit

#pragma once

#include "toolkit/kit/buttons.hpp"

// The list of collections and each collection's page are sheets of one size, so that a page covers the list.
namespace CardsCollections::Views {

inline constexpr Vec2 SheetSize{960, 1400};
/// Leaves room below for the arrows.
inline constexpr Vec2 SheetPosition{0, 60};
inline constexpr float HeaderRadius = 44;

/// A new child of a sheet's size, in its place.
RectTransform& AddSheetRect(GameObject& parent);
Engine::Image& MakeSheet(RectTransform& rect);

/// The picture strip at the top of a sheet.
RectTransform& AddHeader(GameObject& sheet);
Engine::LocalizedText& MakeHeaderTitle(GameObject& header);

} // namespace CardsCollections::Views

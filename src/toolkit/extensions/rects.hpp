#pragma once

#include "engine/ui/rect_transform.hpp"

#include <array>

namespace Extensions {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The point of each `TextAnchor`, by its value.
inline constexpr std::array AnchorPresets{Anchor::TopLeft,    Anchor::Top,    Anchor::TopRight,
                                          Anchor::Left,       Anchor::Center, Anchor::Right,
                                          Anchor::BottomLeft, Anchor::Bottom, Anchor::BottomRight};

/// The object's layout rectangle, or null.
RectTransform* AsRect(const GameObject& object);

/// Puts both anchors on one point.
void SetAnchor(RectTransform& rect, TextAnchor anchor);
void SetPivot(RectTransform& rect, TextAnchor pivot);

// Each of these sets one coordinate, and keeps the others.
void SetAnchorMinX(RectTransform& rect, float x);
void SetAnchorMinY(RectTransform& rect, float y);
void SetAnchorMaxX(RectTransform& rect, float x);
void SetAnchorMaxY(RectTransform& rect, float y);
void SetOffsetMinX(RectTransform& rect, float x);
void SetOffsetMinY(RectTransform& rect, float y);
void SetOffsetMaxX(RectTransform& rect, float x);
void SetOffsetMaxY(RectTransform& rect, float y);
void SetAnchoredPositionX(RectTransform& rect, float x);
void SetAnchoredPosY(RectTransform& rect, float y);

} // namespace Extensions

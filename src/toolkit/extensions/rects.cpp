/*
 * Changes single parts of a layout rectangle. Anchors and offsets are written as pairs of corners,
 * so a setter for one of their coordinates reads the current pair, swaps one number and writes
 * both corners back. `SetAnchor` and `SetPivot` instead look up a ready-made point by its
 * `TextAnchor`.
 */
#include "toolkit/extensions/rects.hpp"

namespace Extensions {
namespace {

Vec2 PointOf(TextAnchor anchor) {
    // The enumerator's value is the index, so the enumeration and the table must keep the same
    // order. `at` throws for a value outside 0..8.
    return AnchorPresets.at(static_cast<std::size_t>(anchor));
}

} // namespace

RectTransform* AsRect(const GameObject& object) {
    return object.Find<RectTransform>();
}

void SetAnchor(RectTransform& rect, TextAnchor anchor) {
    rect.SetAnchors(PointOf(anchor), PointOf(anchor));
}

void SetPivot(RectTransform& rect, TextAnchor pivot) {
    rect.SetPivot(PointOf(pivot));
}

void SetAnchorMinX(RectTransform& rect, float x) {
    rect.SetAnchors({x, rect.AnchorMin().y}, rect.AnchorMax());
}

void SetAnchorMinY(RectTransform& rect, float y) {
    rect.SetAnchors({rect.AnchorMin().x, y}, rect.AnchorMax());
}

void SetAnchorMaxX(RectTransform& rect, float x) {
    rect.SetAnchors(rect.AnchorMin(), {x, rect.AnchorMax().y});
}

void SetAnchorMaxY(RectTransform& rect, float y) {
    rect.SetAnchors(rect.AnchorMin(), {rect.AnchorMax().x, y});
}

void SetOffsetMinX(RectTransform& rect, float x) {
    rect.SetOffsets({x, rect.OffsetMin().y}, rect.OffsetMax());
}

void SetOffsetMinY(RectTransform& rect, float y) {
    rect.SetOffsets({rect.OffsetMin().x, y}, rect.OffsetMax());
}

void SetOffsetMaxX(RectTransform& rect, float x) {
    rect.SetOffsets(rect.OffsetMin(), {x, rect.OffsetMax().y});
}

void SetOffsetMaxY(RectTransform& rect, float y) {
    rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, y});
}

void SetAnchoredPositionX(RectTransform& rect, float x) {
    rect.SetX(x);
}

void SetAnchoredPosY(RectTransform& rect, float y) {
    rect.SetY(y);
}

} // namespace Extensions

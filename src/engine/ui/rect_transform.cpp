/*
 * Stores a rectangle as anchors, pivot, position and size delta, and computes from them where it
 * lies whenever it is asked. The layout helpers only write these fields and return the rectangle,
 * so that calls can be chained. `Place` climbs through `PlaceParent` to the screen and multiplies
 * the matrices on the way back, so a change to a parent shows in its children without any notice.
 */
#include "engine/ui/rect_transform.hpp"

namespace Engine {

RectTransform& GameObject::Rect() const {
    return Get<RectTransform>();
}

RectTransform& Component::Rect() const {
    return Object().Rect();
}

RectTransform& AddRect(GameObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<RectTransform>();
}

RectTransform& RectTransform::At(Vec2 anchor, Vec2 position, Vec2 size) {
    _anchoredPosition = position;
    _sizeDelta = size;
    return SetAnchors(anchor, anchor);
}

RectTransform& RectTransform::Stretch(Margins margins) {
    // Margins point inward but offsets point right and up, hence the minus signs for the right and
    // the top.
    return SetAnchors(Anchor::BottomLeft, Anchor::TopRight)
        .SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

RectTransform& RectTransform::AcrossTop(float distance, float height, float sideMargin) {
    return SetAnchors(Anchor::TopLeft, Anchor::TopRight)
        .SetOffsets({sideMargin, -distance - height}, {-sideMargin, -distance});
}

RectTransform& RectTransform::AcrossBottom(float distance, float height, float sideMargin) {
    return SetAnchors(Anchor::BottomLeft, Anchor::BottomRight)
        .SetOffsets({sideMargin, distance}, {-sideMargin, distance + height});
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    return *this;
}

RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // Uses the pivot as it is now, so call `SetPivot` first; a later change keeps the position and
    // shifts the edges. With pivot 0.5, offsets of 10 and -30 give a size delta of -40 and a
    // position of -10.
    _anchoredPosition = min + _sizeDelta * _pivot;
    return *this;
}

Placement RectTransform::PlaceIn(const Placement& parent) const {
    // Anchors that coincide leave just the size delta. Anchors 0 and 1 in a parent 1000 wide, with
    // a delta of -40, give 960, which a pivot of 0.5 lays out as -480..480.
    const Vec2 size = parent.area.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const glm::mat3 turn = glm::mat3_cast(Object().LocalRotation());
    const Vec3 scale = Object().LocalScale();
    // The columns are the turned and scaled x and y axes, then the pivot's place in the parent's
    // units.
    const glm::mat3 toParent(Vec3(Vec2(turn[0]) * scale.x, 0), Vec3(Vec2(turn[1]) * scale.y, 0),
                             Vec3(AnchorPoint(parent.area) + _anchoredPosition, 1));
    return {{-size * _pivot, size * (1.0f - _pivot)}, parent.toScreen * toParent};
}

void RectTransform::SetScreenPosition(Vec2 pixel) {
    // A parent scaled to nothing has no inverse; the position then stays as it was instead of
    // becoming not a number.
    if (const Placement parent = PlaceParent(); parent.PixelsPerUnit() > 0) {
        _anchoredPosition = parent.ToLocal(pixel) - AnchorPoint(parent.area);
    }
}

Tween RectTransform::TweenAnchoredPosition(Vec2 to, float duration) {
    return TweenProperty(*this, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                         duration);
}

Tween RectTransform::TweenX(float to, float duration) {
    // Writes x alone, so it can run beside a `TweenY`, whereas `TweenAnchoredPosition` sets both.
    return TweenProperty(*this, &RectTransform::X, &RectTransform::SetX, to, duration);
}

Tween RectTransform::TweenY(float to, float duration) {
    return TweenProperty(*this, &RectTransform::Y, &RectTransform::SetY, to, duration);
}

Placement RectTransform::PlaceParent() const {
    const GameObject* parent = Object().Parent();
    // Objects without a rectangle are passed over, and their scale and rotation with them.
    const RectTransform* rect = parent ? parent->FindInParents<RectTransform>() : nullptr;
    return rect ? rect->Place() : Placement::Screen();
}

Vec2 RectTransform::AnchorPoint(const Area& parent) const {
    return parent.min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

} // namespace Engine

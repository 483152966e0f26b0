#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/placement.hpp"

namespace Engine {

/// Points of a rectangle, as fractions of its size.
namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
} // namespace Anchor

/// Distances inward from the edges of a rectangle.
struct Margins {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
    Area Inside(const Area& area) const {
        return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)};
    }
};

/// The rectangle of a UI object, laid out in the nearest rectangle above it or else in the screen; a new one
/// fills that. The object's local scale and its rotation about z act around the pivot; its position plays
/// no part. Sizes are worked out when they are asked for, so they are never stale and cost nothing at rest.
class RectTransform final : public Component {
public:
    /// Gives the rectangle a fixed `size`, and puts its pivot at `position` from a point of its parent.
    RectTransform& At(Vec2 anchor, Vec2 position, Vec2 size);
    RectTransform& Stretch(Margins margins = {});
    /// A strip as wide as the parent less `sideMargin`, `distance` from the parent's top or bottom edge.
    RectTransform& AcrossTop(float distance, float height, float sideMargin = 0);
    RectTransform& AcrossBottom(float distance, float height, float sideMargin = 0);

    /// Adds a component to the rectangle's object.
    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        return Object().Add<T>(std::forward<Args>(arguments)...);
    }

    /// Lets a rectangle stand wherever a builder asks for a parent.
    operator GameObject&() const { return Object(); }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetPivot(Vec2 pivot);

    /// Of the pivot, from the same point of the anchors' rectangle.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { _anchoredPosition = position; }
    float X() const { return _anchoredPosition.x; }
    void SetX(float x) { _anchoredPosition.x = x; }
    float Y() const { return _anchoredPosition.y; }
    void SetY(float y) { _anchoredPosition.y = y; }

    /// How much larger the rectangle is than that of its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size) { _sizeDelta = size; }

    /// From the lower left anchor to that corner, and from the upper right anchor to that one.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    RectTransform& SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return Place().area.Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    Placement Place() const { return PlaceIn(PlaceParent()); }
    Placement PlaceIn(const Placement& parent) const;
    /// In pixels.
    Area ScreenArea() const { return Place().ScreenArea(); }
    /// The pixel under the pivot.
    Vec2 ScreenPosition() const { return Place().ToScreen(Vec2(0)); }
    void SetScreenPosition(Vec2 pixel);

    // The rectangle owns these tweens, so `KillTweens(rect)` ends them.
    Tween TweenAnchoredPosition(Vec2 to, float duration);
    Tween TweenX(float to, float duration);
    Tween TweenY(float to, float duration);

private:
    Placement PlaceParent() const;
    Vec2 AnchorPoint(const Area& parent) const;

    Vec2 _anchorMin{0};
    Vec2 _anchorMax{1};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{0};
};

/// A new last child of `parent` that fills it: `AddRect(row, "undo").At(Anchor::Left, {120, 0}, {170, 170})`.
RectTransform& AddRect(GameObject& parent, std::string name);

} // namespace Engine

namespace Anchor = Engine::Anchor;
using Engine::AddRect;
using Engine::Margins;
using Engine::RectTransform;

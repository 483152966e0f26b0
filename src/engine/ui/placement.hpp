#pragma once

#include "engine/core/math.hpp"

namespace Engine {

/// The screen that the UI is designed for, in its own units. It is always wholly visible: a wider or a
/// taller screen adds margin.
inline constexpr Vec2 ReferenceScreen{1080, 1920};

/// Screen pixels to one unit of the UI.
float UiScale();

/// The part that two areas share; empty, not inverted, when they share none.
Area Intersection(const Area& a, const Area& b);

/// `area`, larger by `margin` on every side.
inline Area Grown(const Area& area, float margin) {
    return {area.min - margin, area.max + margin};
}

/// Where a rectangle of the UI has come to lie.
struct Placement {
    /// In the rectangle's own units, about its pivot.
    Area area;
    /// From those units to screen pixels.
    glm::mat3 toScreen{1};

    /// The whole screen, which is the parent of every top-level rectangle.
    static Placement Screen();

    Vec2 ToScreen(Vec2 local) const { return toScreen * Vec3(local, 1); }
    /// Not a number while the rectangle is scaled to nothing, so that it contains no point then.
    Vec2 ToLocal(Vec2 pixel) const { return glm::inverse(toScreen) * Vec3(pixel, 1); }
    /// Screen pixels to one unit, with every scale on the way.
    float PixelsPerUnit() const;
    /// The upright box around the rectangle, in pixels.
    Area ScreenArea() const;
};

} // namespace Engine

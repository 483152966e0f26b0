#pragma once

#include "engine/core/math.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

/// Where a line runs through an outline, as distances along the line's direction.
struct Chord {
    float from = 0;
    float to = 0;

    float Length() const { return to - from; }
    float Middle() const { return (from + to) / 2; }
};

/// A closed polygon seen from above: a point's `x` is the scene's x and its `y` the scene's z.
struct Outline {
    std::vector<Vec2> points;

    /// From the first entry to the last exit of the line through `origin` along the unit vector
    /// `direction`; none when the line misses.
    std::optional<Chord> ChordAlong(Vec2 origin, Vec2 direction) const;

    /// Distance from `point` to the nearest edge, negative inside.
    float SignedDistance(Vec2 point) const;

    /// The corners of the bounding box.
    Vec2 Min() const;
    Vec2 Max() const;

    /// The same curve through `count` evenly spaced points.
    Outline Resampled(int count) const;

    /// A `size` x `size` picture of the square from -`halfExtent` to `halfExtent`, far row first:
    /// 255 inside, 0 outside.
    std::vector<std::uint8_t> Fill(int size, float halfExtent) const;
};

/// Drops the height of a point.
inline Vec2 FromAbove(Vec3 point) {
    return {point.x, point.z};
}

/// Positive when `b` points to the left of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Distance from `point` to the segment between `a` and `b`.
float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b);

} // namespace Engine

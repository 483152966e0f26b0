#pragma once

#include "engine/core/math.hpp"

#include <optional>

namespace Extensions {

/// The components to replace in a vector: `But(position, {.y = 1})`.
struct Components {
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> z;
};

Vec3 But(Vec3 original, const Components& replaced);

/// Axis 0 is x, 1 is y and 2 is z; any other throws.
Vec3 With(Vec3 v, int axis, float value);
Vec3 With(Vec3 v, int axis1, float value1, int axis2, float value2);

inline Vec2 WithY(Vec2 v, float y) {
    return {v.x, y};
}

inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}

inline Vec3 WithXY(Vec3 v, float x, float y) {
    return {x, y, v.z};
}

/// Lays a point of the ground plane at the height `y`.
inline Vec3 InsertY(Vec2 v, float y) {
    return {v.x, y, v.y};
}

/// The nearest point of a grid; halves go to the even step.
Vec3 Snap(Vec3 original, float snapInterval);

Vec3 GetClosestPointOnInfiniteLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);

/// The nearest point between the two ends.
Vec3 ProjectPointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
float DistancePointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);

/// Degrees between the z axis and the way from start to end, seen from above. Left and right are not told
/// apart.
float ToAngle(Vec3 startPoint, Vec3 endPoint);

/// By `angle` degrees.
Vec3 RotateZ(Vec3 source, float angle);

/// In radians, positive below the horizon.
float GetPitch(Vec3 source);
/// In radians from the z axis, positive towards x.
float GetYaw(Vec3 source);

// For the line through two points of the xy plane.
float GetYPositionOnLine(Vec2 startOfLine, Vec2 endOfLine, float positionX);
float GetXPositionOnLine(Vec2 startOfLine, Vec2 endOfLine, float positionY);

} // namespace Extensions

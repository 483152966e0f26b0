/*
 * Works on copies of vectors: replaces components, snaps to a grid, finds points on lines and
 * turns directions into angles. In space, `ProjectPointLine` stays between the two ends and
 * `DistancePointLine` measures to its result, while `GetClosestPointOnInfiniteLine` may go past
 * them. In the plane, the two position functions share the slope and intercept from `LineThrough`.
 */
#include "toolkit/extensions/vectors.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Extensions {
namespace {

struct Line {
    float slope;
    float intercept;
};

// (1, 3) and (3, 7) give a slope of 2 and an intercept of 1. The points must differ in x, since
// `run` divides both.
Line LineThrough(Vec2 start, Vec2 end) {
    const float run = end.x - start.x;
    return {(end.y - start.y) / run, (start.y * end.x - start.x * end.y) / run};
}

} // namespace

Vec3 But(Vec3 original, const Components& replaced) {
    return {replaced.x.value_or(original.x), replaced.y.value_or(original.y),
            replaced.z.value_or(original.z)};
}

Vec3 With(Vec3 v, int axis, float value) {
    if (axis < 0 || axis > 2) {
        throw std::out_of_range("Invalid Vector3 index!");
    }
    v[axis] = value;
    return v;
}

Vec3 With(Vec3 v, int axis1, float value1, int axis2, float value2) {
    return With(With(v, axis1, value1), axis2, value2);
}

Vec3 Snap(Vec3 original, float snapInterval) {
    const Vec3 steps = original / snapInterval;
    // In the default rounding mode halves go to the even step: at an interval of 2, 5 snaps to 4
    // and 7 to 8. The interval must not be zero.
    return Vec3(std::nearbyint(steps.x), std::nearbyint(steps.y), std::nearbyint(steps.z)) * snapInterval;
}

Vec3 GetClosestPointOnInfiniteLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    const Vec3 line = lineEnd - lineStart;
    const float squaredLength = glm::dot(line, line);
    // True only for zero, when the ends coincide or lie too close for a squared length; the
    // division below needs more.
    if (squaredLength < std::numeric_limits<float>::denorm_min()) {
        return lineStart;
    }
    return lineStart + line * (glm::dot(point - lineStart, line) / squaredLength);
}

Vec3 ProjectPointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    const Vec3 line = lineEnd - lineStart;
    const float length = glm::length(line);
    const Vec3 direction = length > 1e-6f ? line / length : line;
    // The clamp holds the point on the segment: between x = 0 and x = 10, a point at 14 lands on
    // 10 and one at -3 on 0.
    return lineStart + direction * glm::clamp(glm::dot(point - lineStart, direction), 0.0f, length);
}

float DistancePointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd) {
    return glm::distance(point, ProjectPointLine(point, lineStart, lineEnd));
}

// In degrees from the z axis, ignoring height. Ways of (1, 1) and (-1, 1) in x and z both give 45;
// (1, -1) and (-1, -1) both give 135.
float ToAngle(Vec3 startPoint, Vec3 endPoint) {
    const Vec3 way = endPoint - startPoint;
    const float angle = glm::degrees(std::atan2(way.z, way.x));
    if (way.x < 0 && way.z < 0) {
        return angle + 270;
    }
    return way.x < 0 && way.z > 0 ? angle - 90 : 90 - angle;
}

Vec3 RotateZ(Vec3 source, float angle) {
    return Engine::Euler({0, 0, angle}) * source;
}

float GetPitch(Vec3 source) {
    // In radians, and negative for a vector that points up.
    return -std::atan2(source.y, std::hypot(source.x, source.z));
}

float GetYaw(Vec3 source) {
    // In radians; x comes first, so that +z gives 0 and +x a quarter turn.
    return std::atan2(source.x, source.z);
}

float GetYPositionOnLine(Vec2 startOfLine, Vec2 endOfLine, float positionX) {
    const Line line = LineThrough(startOfLine, endOfLine);
    return line.slope * positionX + line.intercept;
}

float GetXPositionOnLine(Vec2 startOfLine, Vec2 endOfLine, float positionY) {
    const Line line = LineThrough(startOfLine, endOfLine);
    // The line must not be level, as its slope is the divisor.
    return (positionY - line.intercept) / line.slope;
}

} // namespace Extensions

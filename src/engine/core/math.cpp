/*
 * Compares floats and builds rotations on top of glm, taking and returning angles in degrees.
 * Normalized turns very short vectors into zero instead of dividing by almost nothing, and
 * FromToRotation and LookRotation test for that zero to find their special cases.
 */
#include "engine/core/math.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tolerance grows with the values: around 1000 it is 0.001. The tiny floor makes two zeros
    // compare equal, since `<` is strict.
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const Vec3 normal = glm::cross(from, to);
    // Both arguments scale with the two lengths, so the vectors need not be normalized. The angle
    // is in 0..180 until the axis picks its sign.
    const float angle = glm::degrees(std::atan2(glm::length(normal), glm::dot(from, to)));
    return glm::dot(normal, axis) < 0 ? -angle : angle;
}

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // Applied from right to left: z, then x, then y. EulerAngles relies on this order.
    return glm::angleAxis(angles.y, Axis::Up) * glm::angleAxis(angles.x, Axis::Right) *
           glm::angleAxis(angles.z, Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, yaw and roll are one turn: it is reported as yaw.
    const Vec3 angles = level > 1e-4f ? Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y))
                                      : Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0);
    // Brings each angle into 0..360: -90 becomes 270.
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    Vec3 axis = Normalized(glm::cross(from, to));
    if (axis == Vec3(0)) {
        // Vectors that point the same way, or a zero vector, need no turn. Opposite ones go on to
        // a half turn.
        if (glm::dot(from, to) >= 0) {
            return NoRotation;
        }
        // Any axis perpendicular to `from` will do. The starting direction must not be nearly
        // parallel to `from`, or too little would be left after the subtraction.
        const Vec3 preferred = std::abs(from.y) < 0.9f ? Axis::Up : Axis::Right;
        axis = glm::normalize(preferred - from * glm::dot(from, preferred));
    }
    return glm::angleAxis(glm::radians(std::abs(SignedAngle(from, to, axis))), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(glm::cross(up, forward));
    // `forward` is zero or parallel to `up`, so `up` can't settle the roll.
    if (right == Vec3(0)) {
        return FromToRotation(Axis::Forward, forward);
    }
    // The second column is worked out afresh, because `up` need not be perpendicular to `forward`.
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

} // namespace Engine

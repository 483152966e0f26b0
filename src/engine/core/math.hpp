#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: y is up, x to the right of the screen, z away from the player.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

inline constexpr Quat NoRotation{1, 0, 0, 0};

struct Ray {
    Vec3 origin{};
    /// Of length one.
    Vec3 direction{};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box whose edges follow the axes.
struct Bounds {
    Vec3 min{};
    Vec3 max{};

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
};

/// A rectangle whose edges follow the axes; `min` is its bottom left corner.
struct Area {
    Vec2 min{};
    Vec2 max{};

    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool operator==(const Area&) const = default;
};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// `t` is not clamped, so that an ease may overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

inline Quat Lerp(const Quat& from, const Quat& to, float t) {
    return glm::slerp(from, to, t);
}

/// Equal but for a rounding error.
bool Approximately(float a, float b);

/// The direction of `vector`, or zero when it is too short to have one.
Vec3 Normalized(Vec3 vector);

/// Degrees from one direction to another, negative when the turn runs against `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// A rotation by degrees about z, then x, then y.
Quat Euler(Vec3 degrees);

/// The inverse of `Euler`, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);

/// The shortest turn from one direction to another; a half turn is made about the up axis where it can be.
Quat FromToRotation(Vec3 from, Vec3 to);

/// The rotation that turns z to `forward`, and y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

} // namespace Engine

using Engine::Quat;
using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec4;

#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/layer_mask.hpp"

#include <limits>
#include <optional>

namespace Engine {

class Collider;

struct RaycastHit {
    Vec3 point{0};
    float distance = 0;
    /// Never null. Keep a `Ref` to hold it beyond this frame.
    Collider* collider = nullptr;
};

namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};

/// The nearest hit on a running collider whose object lies on one of `layers`. A ray without a direction
/// hits nothing.
std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers,
                                  float maxDistance = std::numeric_limits<float>::infinity());

} // namespace Physics
} // namespace Engine

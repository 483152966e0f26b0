#pragma once

#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"

namespace Extensions {

/// Anywhere in the upright box around the collider.
inline Vec3 GetRandomPointInBounds(Engine::Collider& collider) {
    using Engine::Random::Range;
    const auto [min, max] = collider.WorldBounds();
    return {Range(min.x, max.x), Range(min.y, max.y), Range(min.z, max.z)};
}

} // namespace Extensions

#pragma once

#include "engine/scene/layer_mask.hpp"

#include <bit>

// Here a layer is the number of its bit. A mask counts as a signed number, so layer 31 is never in one.
namespace Extensions {

constexpr bool Contains(Engine::LayerMask layerMask, int layer) {
    return static_cast<std::int32_t>(layerMask.bits & 1u << (layer & 31)) > 0;
}

/// The highest layer of a mask; 31 for an empty one.
constexpr int ToLayer(Engine::LayerMask bitmask) {
    return bitmask.bits == 0 ? 31 : std::bit_width(bitmask.bits) - 1;
}

} // namespace Extensions

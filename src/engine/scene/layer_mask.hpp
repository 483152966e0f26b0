#pragma once

#include <cstdint>

namespace Engine {

/// A set of layers. Every object lies on one; cameras and rays see only the layers that they are given.
struct LayerMask {
    std::uint32_t bits = 0;

    /// The game's own layer number `index`, from 0.
    static constexpr LayerMask Custom(int index) { return {4u << index}; }

    constexpr bool Overlaps(LayerMask other) const { return (bits & other.bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask DefaultLayer{1};
inline constexpr LayerMask UiLayer{2};
inline constexpr LayerMask AllLayers{~0u};

} // namespace Engine

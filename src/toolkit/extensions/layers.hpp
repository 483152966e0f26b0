#pragma once

#include "engine/scene/layer_mask.hpp"

/// The game's layers, each as a mask that holds it alone.
namespace Core::Helper::Utility::Layers {

/// The invisible plane on which touches land.
inline constexpr Engine::LayerMask TouchArea = Engine::LayerMask::Custom(0);
inline constexpr Engine::LayerMask Sponge = Engine::LayerMask::Custom(1);
inline constexpr Engine::LayerMask Node = Engine::LayerMask::Custom(2);
/// Ads that stand in the scene.
inline constexpr Engine::LayerMask Gadsme = Engine::LayerMask::Custom(3);
inline constexpr Engine::LayerMask Band = Engine::LayerMask::Custom(4);
/// The backdrop, which has a camera of its own.
inline constexpr Engine::LayerMask Environment = Engine::LayerMask::Custom(5);

} // namespace Core::Helper::Utility::Layers

namespace Layers = Core::Helper::Utility::Layers;

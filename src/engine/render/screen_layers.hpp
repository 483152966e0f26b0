#pragma once

#include "engine/core/event.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

#include <optional>
#include <vector>

namespace Engine {

/// Triangles whose positions are pixels from the bottom left of the screen. They are drawn without depth,
/// culling or multisampling: soft edges come from textures or shaders.
struct UiBatch {
    /// Keep it from frame to frame; it is sent to the device only after an edit. Batches may share it.
    MeshPtr mesh;
    Material material;
    /// In pixels.
    std::optional<Area> scissor;
    /// The whole mesh when it is not given.
    std::optional<IndexRange> range;
};

/// From back to front.
using UiDrawList = std::vector<UiBatch>;

/// What is drawn over the cameras' picture. The events are raised only for frames that are drawn.
namespace ScreenLayers {

/// Handlers append their batches.
Event<UiDrawList*>& CollectUi();

/// The same for the developers' tools, which lie over the UI.
Event<UiDrawList*>& CollectOverlay();

} // namespace ScreenLayers
} // namespace Engine

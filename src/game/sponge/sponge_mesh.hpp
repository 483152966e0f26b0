#pragma once

#include "engine/deform/outline.hpp"
#include "engine/render/mesh.hpp"

namespace Gameplay {

/// A slab with a rounded rim and no bottom, in the sponge's local units. The points of `outline` become its
/// vertices at y = 0. Its texture coordinates are world units along the undented foam.
Engine::MeshPtr BuildSpongeMesh(const Engine::Outline& outline);

} // namespace Gameplay

#pragma once

#include "engine/deform/outline.hpp"

#include <memory>

namespace Engine {
class Mesh;
}

namespace Gameplay {

/// A slab with the given outline, a rounded rim and no bottom, in the sponge's local units. The
/// outline's points become its vertices at y = 0. Texture coordinates are the world units of the
/// undented foam.
std::shared_ptr<Engine::Mesh> BuildSpongeMesh(const Engine::Outline& outline);

} // namespace Gameplay

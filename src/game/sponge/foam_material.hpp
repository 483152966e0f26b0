#pragma once

#include "game/level/level.hpp"
#include "engine/render/material.hpp"

namespace Gameplay {

/// A material of the foam shader. Set its texture "_ImageTexture" to a level's stamp, and its float
/// "_Stamping" to 1, to print that picture on the sponge from above.
Engine::Material MakeFoamMaterial(const Level::SpongeMaterial& foam);

} // namespace Gameplay

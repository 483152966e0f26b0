#pragma once

#include "game/level/level.hpp"
#include "engine/render/material.hpp"

namespace Gameplay {

/// A material of the band shader.
Engine::Material MakeBandMaterial(const Level::BandMaterial& rubber);

} // namespace Gameplay

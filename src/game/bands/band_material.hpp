#pragma once

#include "engine/render/material.hpp"
#include "game/level/level.hpp"

namespace Gameplay {

/// A material of the band shader.
Engine::Material MakeBandMaterial(const Level::BandMaterial& rubber);

} // namespace Gameplay

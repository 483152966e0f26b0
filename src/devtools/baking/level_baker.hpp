#pragma once

#include "game/level/level.hpp"

#include <string>

namespace Baking {

/// The text of the target.svg that goes with a level's shape and bands.
std::string TargetSvg(const Level::Parameters& level);

/// Slides every node along its band's line to its place just outside the sponge.
void FitNodes(Level::Parameters& level);

/// Saves a level in `folder` with a fresh target picture, and returns it as it now loads.
Level::Parameters BakeLevel(const std::string& folder, Level::Parameters level);

} // namespace Baking

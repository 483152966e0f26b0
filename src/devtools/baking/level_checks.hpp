#pragma once

#include "game/level/level.hpp"

#include <string>
#include <vector>

namespace Baking {

/// Everything that would make a level unfair or ugly, a sentence each; empty for a good level.
/// Bands are counted from 1.
std::vector<std::string> CheckLevel(const Level::Parameters& level);

/// What a level needs before it can be played, in its own mode: "a band ticked cut" or "a band to place".
std::string NeededBand(const Level::Parameters& level);

} // namespace Baking

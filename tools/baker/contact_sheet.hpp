#pragma once

#include "game/level/level.hpp"
#include "engine/render/bitmap.hpp"

#include <span>

namespace Baking {

/// Three square views of each level through the game's camera: the start with the bands' lines (dashed for
/// bands to cut), solved, and stamped. Levels run left to right, then down.
Engine::Bitmap DrawContactSheet(std::span<const Level::Parameters> levels, int viewPixels);

} // namespace Baking

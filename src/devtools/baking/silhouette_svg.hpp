#pragma once

#include "engine/deform/outline.hpp"

#include <string>

namespace Baking {

/// The text of a level's target.svg: `outline`, given in world units, as one white path of few curves.
std::string SilhouetteSvg(const Engine::Outline& outline);

} // namespace Baking

#pragma once

#include "game/skins/skin_label.hpp"

// How the announcement and the offer present a theme.
namespace Gameplay::Skins {

/// The height that `MakeSkinShowcase` takes.
inline constexpr float ShowcaseHeight = 590;

/// The label at its largest, across the top of `parent`: a tilted print with the name beneath.
SkinLabel MakeSkinShowcase(GameObject& parent);

/// Slowly turning rays about the middle of `parent`. Their material's "_Radius" eats them away from 0 to 1.
Engine::Image& MakeSunburst(GameObject& parent);

} // namespace Gameplay::Skins

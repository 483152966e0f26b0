#pragma once

#include "game/level/level.hpp"
#include "engine/render/sprite.hpp"

namespace Gameplay {

/// The level's silhouette for the HUD, whose card needs a quarter of the pixels that the stamp does.
inline Engine::Sprite LoadTargetSprite(const Level::Parameters& level) {
    return level.target.empty() ? Engine::Sprite() : Engine::Sprite::Load(level.target, {.width = 500});
}

} // namespace Gameplay

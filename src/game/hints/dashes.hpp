#pragma once

#include "game/level/nodes_pair.hpp"
#include "engine/render/sprite_renderer.hpp"

/// What the hints' lines and the tutorial's are drawn with.
namespace Gameplay::Dashes {

struct Ends {
    Vec3 from{0};
    Vec3 to{0};
};

/// From `node` to its twin, longer at each end by `offset` times their distance.
Ends EndsOf(const Node& node, float offset);

/// Lays the object's xy plane on the table, with its x axis along `direction`.
void LayAlong(GameObject& object, Vec3 direction);

/// Makes `renderer` a row of whole dashes along its x axis. Their dark rim shows on any ground.
void Draw(Engine::SpriteRenderer& renderer, float length);

/// A white rectangle.
Engine::Sprite PlainSprite();

} // namespace Gameplay::Dashes

/*
 * Finds the ends of a line between a node and its twin, turns an object to lie along it, and fills
 * a renderer with a tiled row of dashes.
 */
#include "game/hints/dashes.hpp"

namespace Gameplay::Dashes {
namespace {

// In world units, with the clear margin of the picture.
constexpr float DashLength = 0.8f;
constexpr float Height = 0.4f;

} // namespace

Ends EndsOf(const Node& node, float offset) {
    const Vec3 beyond = (node.twinPosition - node.localPosition) * offset;
    return {node.localPosition - beyond, node.twinPosition + beyond};
}

void LayAlong(GameObject& object, Vec3 direction) {
    object.SetRotation(Engine::Euler({90, glm::degrees(std::atan2(-direction.z, direction.x)), 0}));
}

void Draw(Engine::SpriteRenderer& renderer, float length) {
    Engine::Sprite dash = Engine::Sprite::Load("art/help/dash.svg", {.repeat = true});
    // A length of 2.1 gives 2.625, so 3 dashes, and the scale below makes each 0.7 wide. No dash
    // is cut off at the end.
    const float count = std::max(1.0f, std::round(length / DashLength));
    dash.pixelsPerUnit = count * dash.texture->NaturalSize().x / std::max(length, DashLength);
    renderer.SetSprite(dash);
    renderer.SetDrawMode(Engine::SpriteDrawMode::Tiled);
    renderer.SetSize({length, Height});
}

Engine::Sprite PlainSprite() {
    return {Engine::Texture::FromBitmap(Engine::Bitmap(Engine::IVec2(1), Engine::Colors::White))};
}

} // namespace Gameplay::Dashes

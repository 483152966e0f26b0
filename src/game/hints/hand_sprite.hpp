#pragma once

#include "engine/render/sprite.hpp"

namespace UI {

/// The hand that points upward, with its pivot on the fingertip.
inline Engine::Sprite HandSprite() {
    return {.texture = Engine::Texture::Load("art/icons/hand.svg", {.width = 256}),
            .pivot = Vec2(40, 120) / 128.0f};
}

} // namespace UI

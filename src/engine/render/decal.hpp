#pragma once

#include "engine/render/material.hpp"

namespace Engine {

/// A picture that is projected onto a surface. Its opacity is its shape.
///
/// The surface's shader does the projecting. For each slot that it offers it reads the uniform
/// "<slot>Texture" and, if it cares, "<slot>Color" and "<slot>Placement" (the offset, then the blur).
struct Decal {
    /// Such as "_Image".
    std::string slot;
    TexturePtr texture;
    /// Multiplies the picture.
    Color color = Colors::White;
    /// In fractions of the picture's size.
    Vec2 offset{0};
    /// Each 1 halves the picture's sharpness.
    float blur = 0;

    /// Replaces what was in the slot.
    void PaintOn(Material& surface) const {
        surface.SetTexture(slot + "Texture", texture)
            .SetColor(slot + "Color", color)
            .SetVector(slot + "Placement", Vec4(offset, blur, 0));
    }
};

} // namespace Engine

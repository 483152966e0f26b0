#pragma once

#include "engine/render/texture.hpp"

namespace Engine {

/// A texture with a size and an origin, for a `SpriteRenderer` or the UI. A value; false while it is empty.
struct Sprite {
    /// See `Texture::Load`. It is preloaded, so a window that is built ahead of time opens without a stutter.
    static Sprite Load(const std::filesystem::path& asset, TextureOptions options = {}) {
        const TexturePtr texture = Texture::Load(asset, options);
        texture->Preload();
        return {texture};
    }

    /// In world units.
    Vec2 Size() const { return texture ? texture->NaturalSize() / pixelsPerUnit : Vec2(0); }

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;

    TexturePtr texture;
    /// How much of the texture's natural size makes one world unit.
    float pixelsPerUnit = 100;
    /// The point that lies at the object's origin, in fractions from the bottom left.
    Vec2 pivot{0.5f};
};

} // namespace Engine

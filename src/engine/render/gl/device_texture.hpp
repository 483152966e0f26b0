#pragma once

#include "engine/render/draw_variant.hpp"
#include "engine/render/gl/gl_name.hpp"
#include "engine/render/texture.hpp"

namespace Engine {

/// A texture's pixels on the graphics device.
class DeviceTexture final {
public:
    /// Binds it to the active texture unit, and uploads the pixels if they have changed.
    void Refresh(Texture& texture);
    TextureKind Kind() const { return _kind; }

private:
    GlTexture _name;
    TextureKind _kind;
    int _version = -1;
};

} // namespace Engine

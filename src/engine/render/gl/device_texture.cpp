/*
 * Keeps a GL texture in step with its source by version, and derives from the uploaded levels the
 * `TextureKind` that `Painter` records for each draw.
 */
#include "engine/render/gl/device_texture.hpp"

#include <bit>

namespace Engine {

void DeviceTexture::Refresh(Texture& texture) {
    // Comes before the check of the version, because the caller needs the texture bound even if
    // there is nothing to upload.
    glBindTexture(GL_TEXTURE_2D, _name);
    if (std::exchange(_version, texture.Version()) == texture.Version()) {
        return;
    }
    const Texture::Levels taken = texture.TakeLevels();
    const std::vector<Bitmap>& levels = taken.get();
    const glm::uvec2 size = levels.front().size;
    // A power of two has a single bit set: 16 does, 20 (binary 10100) doesn't. There must be at
    // least one level, whose size decides.
    _kind = {levels.size() > 1, texture.Options().repeat, std::has_single_bit(size.x),
             std::has_single_bit(size.y)};

    // Set first: by the filter the driver knows whether to make room for mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    _kind.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    const GLint wrap = _kind.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    for (GLint level = 0; const Bitmap& bitmap : levels) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
}

} // namespace Engine

#include "engine/render/gl/device_texture.hpp"

namespace Engine {

void DeviceTexture::Refresh(Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, _name);
    if (std::exchange(_version, texture.Version()) == texture.Version()) {
        return;
    }
    Bitmap bitmap = texture.Pixels();
    bitmap.FlipRows();
    bitmap.Premultiply();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());

    const TextureOptions& options = texture.Options();
    if (options.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

} // namespace Engine

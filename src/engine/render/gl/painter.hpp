#pragma once

#include "engine/render/gl/device_cache.hpp"
#include "engine/render/gl/device_mesh.hpp"
#include "engine/render/gl/device_texture.hpp"
#include "engine/render/gl/render_target.hpp"
#include "engine/render/gl/shader_program.hpp"
#include "engine/render/material.hpp"
#include "engine/render/viewpoint.hpp"

#include <optional>

namespace Engine {

/// Draws meshes with materials into a target, and keeps what the device needs for that.
class Painter final {
public:
    /// Draws into all of `target` from now on.
    void SetTarget(const RenderTarget& target);

    /// Keeps all wiping and drawing within these pixels, or lifts that limit.
    void SetScissor(const std::optional<Area>& area);

    /// Wipes the colour and the depth.
    void Clear(Color color);

    /// `state` stands in for the material's own.
    void Draw(const Viewpoint& viewpoint, const MeshPtr& mesh, IndexRange range, const Material& material,
              const RenderState& state, const Mat4& localToWorld);

    /// Sends a texture to the device ahead of its first draw.
    void Upload(const TexturePtr& texture) { _textures.Get(texture); }

    /// All that has been drawn so far.
    const std::set<DrawVariant>& Variants() const { return _variants; }

    /// Frees the device's copies of the meshes and textures that are gone.
    void FreeDropped();

private:
    TextureKind BindTexture(GLint location, int unit, const TexturePtr& texture);

    bool _isMultisampled = false;
    std::set<DrawVariant> _variants;
    std::map<std::string, ShaderProgram> _programs;
    DeviceCache<Mesh, DeviceMesh> _meshes;
    DeviceCache<Texture, DeviceTexture> _textures;
    TexturePtr _white = Texture::FromBitmap(Bitmap({1, 1}, Colors::White), {.mipmaps = false});
};

} // namespace Engine

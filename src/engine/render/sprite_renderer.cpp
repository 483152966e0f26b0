/*
 * Turns a sprite into a textured quad. Setters mostly store values; Collect then brings the mesh,
 * the mask and the texture up to date just before the item is handed over. The quad is rebuilt
 * only when its area or uvs differ from the last ones.
 */
#include "engine/render/sprite_renderer.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

SpriteRenderer::SpriteRenderer(Sprite sprite, Color color)
    : _sprite(std::move(sprite)), _material(Material::Transparent(color)) {}

void SpriteRenderer::SetMask(Ref<SpriteRenderer> mask) {
    _mask = mask;
    // The new material takes over only the render state and the colour. Collect sets the textures
    // again.
    _material = Material("masked_sprite", _material.state).SetColor("_Color", GetColor());
}

void SpriteRenderer::Collect(const Camera&, std::vector<DrawItem>& items) {
    if (!_sprite || Alpha() <= 0) {
        return;
    }
    RefreshMesh();
    RefreshMask();
    _material.SetTexture("_MainTex", _sprite.texture);
    items.push_back({_mesh, &_material, Object().LocalToWorld()});
}

Area SpriteRenderer::LocalArea() const {
    // A size of 2 by 1 with the pivot at its centre spans (-1, -0.5) to (1, 0.5).
    return {-_sprite.pivot * Size(), (1.0f - _sprite.pivot) * Size()};
}

void SpriteRenderer::RefreshMesh() {
    const Area area = LocalArea();
    // A tiled sprite of 1 by 1 drawn at 3 by 1 gets uvs up to (3, 1) and so repeats three times
    // across.
    const Area uv{Vec2(0), _drawMode == SpriteDrawMode::Tiled ? Size() / _sprite.Size() : Vec2(1)};
    if (area != _meshArea || uv != _meshUv) {
        _meshArea = area;
        _meshUv = uv;
        MeshData& data = _mesh->Edit();
        data.Clear();
        data.AddQuad(area, uv);
    }
}

void SpriteRenderer::RefreshMask() {
    if (!_mask) {
        return;
    }
    const Area area = _mask->LocalArea();
    // Maps the unit square onto the mask's area in the world. The inverse therefore takes a world
    // position to the mask's uvs, with (0, 0) at its bottom left corner and (1, 1) at its top
    // right.
    const Mat4 maskToWorld =
        glm::scale(glm::translate(_mask->Object().LocalToWorld(), Vec3(area.min, 0)), Vec3(area.Size(), 1));
    _material.SetTexture("_MaskTex", _mask->_sprite.texture)
        .SetMatrix("_WorldToMask", glm::inverse(maskToWorld));
}

} // namespace Engine

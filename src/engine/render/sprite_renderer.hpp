#pragma once

#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

#include <optional>

namespace Engine {

/// Simple stretches the sprite over the size. Tiled repeats it at its own size, and needs a repeating
/// texture.
enum class SpriteDrawMode { Simple, Tiled };

/// Draws a sprite in the xy plane of its object; `Euler({90, 0, 0})` lays it on the table.
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(Sprite sprite = {}, Color color = Colors::White);

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    Color GetColor() const { return _material.GetColor("_Color"); }
    void SetColor(Color color) { _material.SetColor("_Color", color); }
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    /// In local units; the sprite's own until it is set.
    Vec2 Size() const { return _size.value_or(_sprite.Size()); }
    void SetSize(Vec2 size) { _size = size; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }

    /// Shows this sprite only where the sprite of `mask`, which lies parallel to it, is opaque. The mask
    /// need not be enabled.
    void SetMask(Ref<SpriteRenderer> mask);

    /// For its render state.
    Material& GetMaterial() { return _material; }

    void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

private:
    Area LocalArea() const;
    void RefreshMesh();
    void RefreshMask();

    Sprite _sprite;
    std::optional<Vec2> _size;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Ref<SpriteRenderer> _mask;
    Material _material;
    MeshPtr _mesh = Mesh::Create();
    Area _meshArea;
    Area _meshUv;
};

} // namespace Engine

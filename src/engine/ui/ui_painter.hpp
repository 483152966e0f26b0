#pragma once

#include "engine/render/screen_layers.hpp"
#include "engine/ui/shown_graphics.hpp"

namespace Engine {

/// A rounded rectangle with a smooth edge, in a graphic's own units.
struct RoundedShape {
    Area area;
    float radius = 0;
    /// The width of the edge; never less than a pixel.
    float softness = 0;
    /// When above 0, only an outline of this width is drawn. Not for pictures.
    float outline = 0;
    /// The height of a darker strip along the bottom. Not for pictures.
    float lip = 0;
};

/// One rectangle of a graphic, in its own units.
struct UiQuad {
    Area area;
    Color color;
    /// When set, the colour runs to this one at the right edge, or at the bottom when `vertical`.
    std::optional<Color> endColor;
    bool vertical = false;
    TexturePtr texture;
    Area uv{Vec2(0), Vec2(1)};
    /// What lies outside it is left out.
    std::optional<RoundedShape> shape;
    const Material* material = nullptr;
    /// Turns and squashes the finished quad about its centre.
    glm::mat2 twist{1};

    /// The same picture, cut down to `part`.
    UiQuad Cropped(const Area& part) const;
    Color ColorAt(Vec2 point) const;
};

/// Turns the shown graphics into one mesh for every frame that is drawn. Neighbours that share a material
/// share a batch.
class UiPainter final : public Owner {
public:
    UiPainter();

    /// The graphic that is being painted.
    const ShownGraphic& Current() const { return *_current; }

    void Draw(const UiQuad& quad);

private:
    void PaintAll(UiDrawList* batches);
    Material MaterialFor(const UiQuad& quad) const;
    void AddVertices(const UiQuad& quad);
    void AddToBatch(Material material);

    MeshPtr _mesh = Mesh::Create();
    MeshData* _data = nullptr;
    UiDrawList* _batches = nullptr;
    const ShownGraphic* _current = nullptr;
};

} // namespace Engine

/*
 * Rebuilds a single mesh, and the list of batches that draw it, each time the UI is collected.
 * `PaintAll` clears the mesh and lets each visible graphic paint itself, from back to front; the
 * graphic calls `Draw`, which picks a material, extends or opens a batch and appends four
 * vertices. `_data`, `_batches` and `_current` carry the state between these steps and are set for
 * the length of `PaintAll`, so `Draw` and `Current` belong inside a graphic's `Paint`.
 */
#include "engine/ui/ui_painter.hpp"

#include "engine/ui/graphic.hpp"

namespace Engine {
namespace {

constexpr int IndicesPerQuad = 6;

bool IsEmpty(const Area& area) {
    return area.Size().x <= 0 || area.Size().y <= 0;
}

/// The slanted stripe of light as a ramp over the screen's pixels, which is -1..1 inside the stripe.
Vec4 ShineRamp(const Area& pixels, float progress) {
    constexpr Vec2 direction{0.94f, -0.34f};
    const float halfWidth = pixels.Size().x * 0.11f;
    // Lets the stripe start and end just outside: a box of 200 x 100 has a half width of 22 and a
    // reach of 94 + 17 + 22 = 133, so at progress 0 the stripe's front edge only touches the
    // nearest corner.
    const float reach = glm::dot(glm::abs(direction), pixels.Size() / 2.0f) + halfWidth;
    const float middle = glm::dot(direction, pixels.Center()) + Lerp(-reach, reach, progress);
    return Vec4(direction, -middle, 0) / halfWidth;
}

} // namespace

UiQuad UiQuad::Cropped(const Area& part) const {
    // Linear in the area, which must not be empty: cutting 0..200 down to 50..100 turns a uv of
    // 0..1 into 0.25..0.5. The shape keeps its full area, so a cut doesn't move its rounded
    // corners.
    const auto uvAt = [&](Vec2 point) { return uv.min + uv.Size() * (point - area.min) / area.Size(); };
    UiQuad cropped = *this;
    cropped.area = part;
    cropped.uv = {uvAt(part.min), uvAt(part.max)};
    if (endColor) {
        // The top left and bottom right corners serve both directions: a horizontal run reads only
        // their x, a vertical one only their y.
        cropped.color = ColorAt({part.min.x, part.max.y});
        cropped.endColor = ColorAt({part.max.x, part.min.y});
    }
    return cropped;
}

Color UiQuad::ColorAt(Vec2 point) const {
    const Vec2 fraction = (point - area.min) / area.Size();
    // y grows upward, so it is flipped to start the run at the top.
    return endColor ? Lerp(color, *endColor, vertical ? 1 - fraction.y : fraction.x) : color;
}

UiPainter::UiPainter() {
    ScreenLayers::CollectUi().Subscribe(*this, &UiPainter::PaintAll);
}

void UiPainter::Draw(const UiQuad& quad) {
    if (!IsEmpty(quad.area)) {
        // Must come before `AddVertices`, because a new batch starts at the current end of the
        // indices.
        AddToBatch(MaterialFor(quad));
        AddVertices(quad);
    }
}

void UiPainter::PaintAll(UiDrawList* batches) {
    _batches = batches;
    const Area screen = Placement::Screen().ScreenArea();
    _data = &_mesh->Edit();
    _data->Clear();
    for (const ShownGraphic& shown : CollectShownGraphics()) {
        // Skips what can't be seen. The later steps also rely on it: they divide by the pixels per
        // unit and by the width on the screen.
        if (shown.alpha * shown.graphic->Alpha() > 0 && shown.placement.PixelsPerUnit() > 0 &&
            !IsEmpty(Intersection(shown.placement.ScreenArea(), screen))) {
            // Points into the list of this loop, so it must not be kept after the painting.
            _current = &shown;
            shown.graphic->Paint(*this, shown.placement.area);
        }
    }
}

Material UiPainter::MaterialFor(const UiQuad& quad) const {
    const Graphic& graphic = *_current->graphic;
    if (quad.material) {
        // A quad's own material wins over greyness and shine; it is copied before the texture is
        // set, so the graphic's stays unchanged.
        return quad.texture ? Material(*quad.material).SetTexture("_MainTex", quad.texture) : *quad.material;
    }
    // Each gets the cheapest shader that can draw it: without a graphics card, every pixel counts.
    const bool hasEffect = graphic.Greyness() > 0 || graphic.ShineProgress();
    if (!quad.texture && !hasEffect) {
        return Material(quad.shape ? "ui_shape" : "ui_flat", TransparentState);
    }
    if (!quad.shape && !hasEffect) {
        return Material::Transparent(Colors::White, quad.texture);
    }
    // Left for this shader are pictures with a shape and whatever has an effect.
    Material material("ui_effects", TransparentState);
    material.SetTexture("_MainTex", quad.texture).SetFloat("_Greyness", graphic.Greyness());
    material.SetFloat("_IsPicture", quad.texture ? 1 : 0);
    if (const auto progress = graphic.ShineProgress()) {
        material.SetVector("_ShineRamp", ShineRamp(_current->placement.ScreenArea(), *progress));
        material.SetFloat("_Shine", 0.5f);
    }
    return material;
}

void UiPainter::AddVertices(const UiQuad& quad) {
    const Placement& placement = _current->placement;
    const float pixels = placement.PixelsPerUnit();
    // Without a shape, one a pixel larger on every side stands in, so the quad's border lies
    // inside it.
    const RoundedShape shape = quad.shape.value_or(RoundedShape{Grown(quad.area, 1 / pixels)});
    const Vec2 half = shape.area.Size() / 2.0f;
    // The radius stops at half the shorter side: 50 on a 300 x 40 shape becomes 20.
    const Vec3 edge(std::min({shape.radius, half.x, half.y}), std::max(shape.softness, 1 / pixels), 0);
    const bool isPlainShape = quad.shape && !quad.texture && !quad.material;

    const auto first = std::uint32_t(_data->positions.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 point = glm::mix(quad.area.min, quad.area.max, corner);
        const Color color = quad.ColorAt(point);
        // Equals the centre plus `twist` times the distance from it. Colour and shape are taken
        // from the untwisted point, so they turn along with the quad.
        const Vec2 twisted = point + (quad.twist - glm::mat2(1)) * (point - quad.area.Center());
        _data->positions.emplace_back(placement.ToScreen(twisted), 0);
        _data->colors.push_back(color.WithAlpha(color.a * _current->alpha));
        // A plain shape needs no picture coordinates, so this channel carries its outline and lip
        // instead; a quad with a texture or its own material has no room for them.
        _data->uvs.push_back(isPlainShape ? Vec2(shape.outline, shape.lip)
                                          : glm::mix(quad.uv.min, quad.uv.max, corner));
        _data->extras.emplace_back(point - shape.area.Center(), half);
        _data->normals.push_back(edge);
    }
    _data->AddQuadIndices(first, first + 1, first + 2, first + 3);
}

void UiPainter::AddToBatch(Material material) {
    UiBatch* last = _batches->empty() ? nullptr : &_batches->back();
    // Compares with the last batch alone, since joining an earlier one would change what covers
    // what: materials A, B, A make three batches. A batch of this mesh gets its range below, so
    // the range can be read here.
    if (last && last->mesh == _mesh && last->material == material) {
        last->range->count += IndicesPerQuad;
    } else {
        _batches->push_back({_mesh, std::move(material), std::nullopt,
                             IndexRange{int(_data->indices.size()), IndicesPerQuad}});
    }
}

} // namespace Engine

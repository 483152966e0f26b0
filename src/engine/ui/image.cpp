/*
 * Paints an image as quads: the shadow first, then the face, then the border on top. `Paint` fits
 * the rectangle to the sprite, and all three layers are laid out from that fitted area. Large
 * inner parts that a layer does not need are left out by cutting its quad into cells around a
 * hole.
 */
#include "engine/ui/image.hpp"

#include "engine/ui/ui_painter.hpp"

namespace Engine {
namespace {

/// Leaves out the pixels of `hole`, where that is large enough to be worth the triangles.
void DrawAround(UiPainter& painter, const UiQuad& quad, Area hole) {
    constexpr float worthwhileSide = 150;
    hole = Intersection(hole, quad.area);
    if (std::min(hole.Size().x, hole.Size().y) < worthwhileSide) {
        painter.Draw(quad);
        return;
    }
    // The four lines each way make a grid of nine cells, whose middle one is the hole and is
    // skipped.
    const std::array lines{quad.area.min, hole.min, hole.max, quad.area.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (const Area cell{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}}; cell != hole) {
                painter.Draw(quad.Cropped(cell));
            }
        }
    }
}

/// The part of a rounded rectangle that its corners leave whole.
Area Core(const Area& area, float radius) {
    // A round corner cuts about 0.29 of its radius off each side at the diagonal, so 0.3 and two
    // units more clear it. Radius 20 gives an inset of 8; a huge radius counts as half the shorter
    // side.
    return Grown(area, -2 - 0.3f * std::min({radius, area.Size().x / 2, area.Size().y / 2}));
}

float OnePixel(const UiPainter& painter) {
    return 1 / painter.Current().placement.PixelsPerUnit();
}

} // namespace

void Image::Paint(UiPainter& painter, const Area& rectangle) {
    if (_sprite && !*_sprite) {
        return;
    }
    const Area area = Fitted(rectangle);
    PaintShadow(painter, area);

    const UiQuad face = Face(area);
    // One pixel wider than the shape itself, whose own area stays as fitted.
    const Area withEdge = Grown(area, OnePixel(painter));
    PaintFilled(painter, face.shape ? face.Cropped(withEdge) : face, area);
    if (_style.borderWidth > 0) {
        const UiQuad border{
            .area = withEdge,
            .color = _style.borderColor.WithAlpha(_style.borderColor.a * Alpha()),
            .shape = RoundedShape{.area = area, .radius = _style.radius, .outline = _style.borderWidth}};
        // The hole lies inside the border's inner edge: radius 20 and width 4 give an inset of 12.
        DrawAround(painter, border, Grown(Core(area, _style.radius), -_style.borderWidth));
    }
}

Area Image::Fitted(const Area& area) const {
    if (!_sprite || !_style.preserveAspect) {
        return area;
    }
    const Vec2 natural = _sprite->texture->NaturalSize();
    const Vec2 scales = area.Size() / natural;
    // The smaller scale makes the whole sprite fit: 200 by 100 in a square of 100 gives 100 by 50,
    // centred.
    const Vec2 half = natural * std::min(scales.x, scales.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

UiQuad Image::Face(const Area& area) const {
    UiQuad face{.area = area,
                .color = GetColor(),
                .texture = GetSprite().texture,
                .material = _material ? &_material : nullptr};
    if (const auto& gradient = _style.gradient) {
        face.color = GetColor() * gradient->from;
        face.endColor = GetColor() * gradient->to;
        face.vertical = gradient->vertical;
    }
    if (_style.radius > 0 || _style.lip > 0) {
        face.shape = {.area = area, .radius = _style.radius, .lip = _style.lip};
    }
    return face;
}

void Image::PaintShadow(UiPainter& painter, const Area& area) const {
    const Shadow& shadow = _style.shadow;
    if (shadow.color.a <= 0) {
        return;
    }
    const Area cast{area.min + shadow.offset, area.max + shadow.offset};
    const UiQuad quad{.area = Grown(cast, shadow.blur / 2 + OnePixel(painter)),
                      .color = shadow.color.WithAlpha(shadow.color.a * Alpha()),
                      .shape = RoundedShape{.area = cast, .radius = _style.radius, .softness = shadow.blur}};
    // A sprite, a partial fill or any transparency, its own or inherited, could let the shadow
    // show through, so it is then drawn whole.
    const bool isCovered = !_sprite && _fillAmount == 1 && Alpha() * painter.Current().alpha == 1;
    DrawAround(painter, quad, isCovered ? Core(area, _style.radius) : Area());
}

void Image::PaintFilled(UiPainter& painter, const UiQuad& quad, const Area& whole) const {
    if (_fillAmount == 1) {
        painter.Draw(quad);
    } else if (_fillAmount > 0) {
        Area shown = quad.area;
        // Measured on the fitted area and not on the wider quad: from 0 to 200, an amount of 0.25
        // cuts at 50.
        shown.max.x = std::min(shown.max.x, Lerp(whole.min.x, whole.max.x, _fillAmount));
        painter.Draw(quad.Cropped(shown));
    }
}

} // namespace Engine

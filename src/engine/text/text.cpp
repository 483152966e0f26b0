#include "engine/text/text.hpp"

#include "engine/text/fonts.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/ui_painter.hpp"

namespace Engine {
namespace {

/// Room around the lines for accents and descenders, as a multiple of the font size.
constexpr float Padding = 0.35f;

TexturePtr Stack(const std::vector<Coverage>& layers) {
    Bitmap bitmap(layers.front().Size() * IVec2(1, layers.size()));
    auto pixel = bitmap.pixels.begin();
    for (const Coverage& layer : layers) {
        for (const std::uint8_t ink : layer.Ink()) {
            *pixel++ = {255, 255, 255, ink};
        }
    }
    return Texture::FromBitmap(std::move(bitmap), {.mipmaps = false});
}

} // namespace

Text::Text(std::string text, TextStyle style) : Graphic(style.color), _text(std::move(text)), _style(style) {}

void Text::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _layout.reset();
    }
}

void Text::Awake() {
    Localization::LanguageChanged().Subscribe(*this, [this] { _layout.reset(); });
}

float Text::PreferredWidth(std::string_view line) const {
    return Fonts::Width(line) * _style.size;
}

bool Text::HasMissingGlyphs() const {
    return !Fonts::HasAllGlyphs(_text);
}

void Text::Paint(UiPainter& painter, const Area& area) {
    if (LayoutIn(area.Size()).lines.empty()) {
        return;
    }
    // While the scale moves the picture is stretched; once it rests, it is drawn anew and is crisp again.
    const Placement& placement = painter.Current().placement;
    const float pixelsPerUnit = placement.PixelsPerUnit();
    const float lastPixelsPerUnit = std::exchange(_lastPixelsPerUnit, pixelsPerUnit);
    if (!_raster.texture) {
        _raster = Rasterise(lastPixelsPerUnit == pixelsPerUnit ? pixelsPerUnit : UiScale());
    } else if (lastPixelsPerUnit == pixelsPerUnit && !Approximately(pixelsPerUnit, _raster.pixelsPerUnit)) {
        _raster = Rasterise(pixelsPerUnit);
    }

    UiQuad quad{.area = RasterArea(placement), .texture = _raster.texture};
    if (_style.outlineWidth > 0) {
        quad.color = _style.outlineColor.WithAlpha(_style.outlineColor.a * Alpha());
        quad.uv = {{0, 0}, {1, 0.5f}};
        painter.Draw(quad);
        quad.uv = {{0, 0.5f}, {1, 1}};
    }
    quad.color = GetColor();
    painter.Draw(quad);
}

const TextLayout& Text::LayoutIn(Vec2 room) {
    // A stretched rectangle that slides changes its size by rounding errors.
    if (!_layout || glm::distance(room, _room) > 0.01f) {
        _room = room;
        _layout = TextLayout::Fit(_text, _style, room);
        _raster = {};
    }
    return *_layout;
}

Text::Raster Text::Rasterise(float pixelsPerUnit) const {
    const float fontPixels = _layout->fontSize * pixelsPerUnit;
    const float outlinePixels = _style.outlineWidth * pixelsPerUnit;
    const float padding = std::ceil(Padding * fontPixels + outlinePixels);
    const Vec2 size = _layout->Size() * pixelsPerUnit;

    std::vector layers{Coverage(glm::ceil(size) + 2 * padding)};
    for (int i = 0; i < std::ssize(_layout->lines); ++i) {
        const TextLayout::Line& line = _layout->lines[i];
        const Vec2 pen((size.x - line.width * fontPixels) * _style.alignment.x,
                       _layout->Baseline(i) * pixelsPerUnit);
        Fonts::Draw(line.text, fontPixels, pen + padding, layers.front());
    }
    if (outlinePixels > 0) {
        layers.emplace_back(layers.front().Size());
        layers.back().Add(layers.front(), IVec2(0), outlinePixels);
    }
    return {Stack(layers), pixelsPerUnit, layers.front().Size(), padding};
}

Area Text::RasterArea(const Placement& placement) const {
    const Area& area = placement.area;
    const Vec2 textMin = area.min + (area.Size() - _layout->Size()) * _style.alignment;
    Vec2 topLeft =
        textMin + Vec2(0, _layout->Size().y) + Vec2(-1, 1) * _raster.padding / _raster.pixelsPerUnit;
    if (Approximately(placement.toScreen[0][0], _raster.pixelsPerUnit)) {
        topLeft = placement.ToLocal(glm::round(placement.ToScreen(topLeft)));
    }
    const Vec2 size = _raster.pixels / _raster.pixelsPerUnit;
    return {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
}

} // namespace Engine

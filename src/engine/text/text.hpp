#pragma once

#include "engine/render/texture.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/ui/graphic.hpp"

namespace Engine {

/// UTF-8 text that wraps and shrinks to fit its rectangle. It is laid out and rasterised only when it is
/// drawn, and again only after a change, also of the language, which may choose other faces.
class Text final : public Graphic {
public:
    explicit Text(std::string text = {}, TextStyle style = {});

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    void SetOutlineColor(Color color) { _style.outlineColor = color; }

    /// How the text lies in its rectangle now; it also tells whether it overflows.
    const TextLayout& Layout() { return LayoutIn(Rect().Size()); }
    bool HasMissingGlyphs() const;
    /// How wide `line` would be at the style's full size.
    float PreferredWidth(std::string_view line) const;

    void Paint(UiPainter& painter, const Area& area) override;

private:
    void Awake() override;

    /// The letters in white, over their outline where there is one.
    struct Raster {
        TexturePtr texture;
        float pixelsPerUnit = 0;
        /// Of one layer, with its padding.
        Vec2 pixels{0};
        float padding = 0;
    };

    const TextLayout& LayoutIn(Vec2 room);
    Raster Rasterise(float pixelsPerUnit) const;
    Area RasterArea(const Placement& placement) const;

    std::string _text;
    TextStyle _style;
    std::optional<TextLayout> _layout;
    Vec2 _room{0};
    Raster _raster;
    float _lastPixelsPerUnit = 0;
};

} // namespace Engine

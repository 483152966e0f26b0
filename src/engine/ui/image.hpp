#pragma once

#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace Engine {

struct UiQuad;

/// A corner radius that makes a circle or a pill.
inline constexpr float FullyRound = 1e6f;

struct Shadow {
    Color color = Colors::Clear;
    Vec2 offset{0};
    float blur = 0;
};

/// Multiplies an image's colour, from left to right or from top to bottom.
struct Gradient {
    Color from;
    Color to;
    bool vertical = false;
};

/// Lengths are in units of the UI.
struct ImageStyle {
    /// Rounds a sprite's corners too.
    float radius = 0;
    /// The height of a darker strip along the bottom of a plain shape, which makes it look thick.
    float lip = 0;
    float borderWidth = 0;
    Color borderColor = Colors::Black;
    Shadow shadow;
    std::optional<Gradient> gradient;
    /// When off, a sprite is stretched over the whole rectangle.
    bool preserveAspect = true;
};

/// A coloured shape, or a tinted sprite.
class Image final : public Graphic {
public:
    explicit Image(Color color = Colors::White, ImageStyle style = {}) : Graphic(color), _style(style) {}
    /// Shows nothing while its sprite is empty.
    explicit Image(Sprite sprite, Color tint = Colors::White, ImageStyle style = {})
        : Graphic(tint), _style(style), _sprite(std::move(sprite)) {}

    Sprite GetSprite() const { return _sprite.value_or(Sprite()); }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    ImageStyle& Style() { return _style; }

    /// The fraction that is shown, from the left.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    /// Empty unless the image is to be drawn by a shader of its own, which gets the sprite as "_MainTex".
    Material& CustomMaterial() { return _material; }

    void Paint(UiPainter& painter, const Area& area) override;

private:
    Area Fitted(const Area& area) const;
    UiQuad Face(const Area& area) const;
    void PaintShadow(UiPainter& painter, const Area& area) const;
    void PaintFilled(UiPainter& painter, const UiQuad& quad, const Area& whole) const;

    ImageStyle _style;
    std::optional<Sprite> _sprite;
    Material _material;
    float _fillAmount = 1;
};

} // namespace Engine

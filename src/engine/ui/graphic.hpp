#pragma once

#include "engine/core/color.hpp"
#include "engine/ui/rect_transform.hpp"

#include <optional>

namespace Engine {

class UiPainter;

/// Something that a canvas draws in its object's rectangle.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // The graphic owns these tweens, so `KillTweens(graphic)` ends them.
    Tween TweenColor(Color to, float duration);
    Tween TweenFade(float to, float duration);

    /// From 0, full colour, to 1, greyed out.
    float Greyness() const { return _greyness; }
    void SetGreyness(float greyness) { _greyness = greyness; }

    /// Sweeps a stripe of light over the graphic, from left to right.
    Tween PlayShine(float duration);
    /// How far the stripe has come, while there is one.
    std::optional<float> ShineProgress() const;

    /// Whether the rectangle catches touches, however clear its colour is. Off at first, so that decoration
    /// never stands between the finger and the game; a `Control` turns it on for its own object.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

    /// `area` is the object's rectangle in its own units.
    virtual void Paint(UiPainter& painter, const Area& area) = 0;

protected:
    explicit Graphic(Color color) : _color(color) {}

private:
    Color _color;
    float _greyness = 0;
    float _shineProgress = 0;
    Tween _shine;
    bool _raycastTarget = false;
};

/// Catches touches in its rectangle and draws nothing.
class TouchArea final : public Graphic {
public:
    TouchArea() : Graphic(Colors::Clear) { SetRaycastTarget(true); }

    void Paint(UiPainter&, const Area&) override {}
};

} // namespace Engine

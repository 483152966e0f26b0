/*
 * Animates a graphic's colour, alpha and shine through tweens that it owns.
 */
#include "engine/ui/graphic.hpp"

namespace Engine {

Tween Graphic::TweenColor(Color to, float duration) {
    return TweenProperty(*this, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween Graphic::TweenFade(float to, float duration) {
    return TweenProperty(*this, &Graphic::Alpha, &Graphic::SetAlpha, to, duration);
}

Tween Graphic::PlayShine(float duration) {
    // Ends a running sweep, so that two never write the same progress.
    _shine.Kill();
    _shineProgress = 0;
    return _shine = Tween(*this, duration, [this](float t) { _shineProgress = t; }).With(Ease::InOutSine);
}

std::optional<float> Graphic::ShineProgress() const {
    // The last progress stays stored, but counts only while the tween runs.
    return _shine.IsActive() ? std::optional(_shineProgress) : std::nullopt;
}

} // namespace Engine

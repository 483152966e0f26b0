#include "toolkit/kit/progress_bar.hpp"

#include "toolkit/kit/widgets.hpp"

namespace Kit {
namespace {

constexpr float Rim = 6;

} // namespace

void ProgressBar::SetValue(float value) {
    _value = Engine::Clamp01(value);
    // The least bit of progress is a whole dot, so that the fill never pokes out of the track's round end.
    const float dot = (Rect().Height() - 2 * Rim) * (1 - _value);
    _fill->Rect().SetAnchors(Anchor::BottomLeft, {_value, 1}).SetOffsets({0, 0}, {dot, 0});
    _fill->SetEnabled(_value > 0);
}

Engine::Tween ProgressBar::TweenValue(float to, float duration) {
    return TweenProperty(*this, &ProgressBar::Value, &ProgressBar::SetValue, to, duration);
}

ProgressBar& MakeProgressBar(RectTransform& rect, Color fill, Color track) {
    MakePill(rect, track);
    Engine::Image& filling =
        MakePill(AddRect(AddRect(rect, "inside").Stretch(Margins::All(Rim)), "fill"), fill);
    filling.Style().lip = Rim;
    auto& bar = rect.Add<ProgressBar>(filling);
    bar.SetValue(0);
    return bar;
}

} // namespace Kit

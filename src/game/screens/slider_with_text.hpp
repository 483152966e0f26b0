#pragma once

#include "toolkit/kit/progress_bar.hpp"
#include "engine/text/text.hpp"

/// A progress bar that says "3/9".
class SliderWithText final : public Engine::Component {
public:
    SliderWithText(Kit::ProgressBar& slider, Engine::Text& text) : _slider(slider), _text(text) {}

    /// The bar is empty while `max` is 0.
    void SetProgress(int value, int max);

    /// The room that the filling grows in.
    RectTransform& Container() const;

private:
    Ref<Kit::ProgressBar> _slider;
    Ref<Engine::Text> _text;
};

SliderWithText& MakeSliderWithText(RectTransform& rect, Color track = Kit::Palette().sand);

/*
 * Shows progress as a bar and in figures: 3 of 9 fills a third of it.
 */
#include "game/screens/slider_with_text.hpp"

#include "toolkit/kit/widgets.hpp"

void SliderWithText::SetProgress(int value, int max) {
    // Without the casts, integer division would turn 3 / 9 into 0; a `max` of 0 is caught before
    // dividing.
    _slider->SetValue(max == 0 ? 0 : static_cast<float>(value) / static_cast<float>(max));
    _text->SetText(fmt::format("{}/{}", value, max));
}

RectTransform& SliderWithText::Container() const {
    return _slider->Fill().Object().Parent()->Rect();
}

SliderWithText& MakeSliderWithText(RectTransform& rect, Color track) {
    Kit::ProgressBar& bar = Kit::MakeProgressBar(rect, Kit::Palette().sun, track);
    return rect.Add<SliderWithText>(bar, Kit::MakeText(AddRect(rect, "count"), "", Kit::SmallText()));
}

/*
 * Sets a graphic's alpha, and makes a tween that writes a rounded, grouped number into a text.
 */
#include "toolkit/extensions/graphics.hpp"

#include "toolkit/extensions/numbers.hpp"

#include <cmath>

namespace Extensions {

void SetColorA(Engine::Graphic& graphic, float a) {
    graphic.SetAlpha(a);
}

Engine::Tween DONumberIncrease(Engine::Text& source, int fromValue, int toValue, float duration) {
    // The numbers are copied, since the updates come after this call has returned; `source` is
    // held by reference.
    return Engine::Tween(source, duration, [=, &source](float progress) {
        // In double, which holds every int exactly.
        const double value = std::lerp(double(fromValue), double(toValue), double(progress));
        source.SetText(ToDottedString(static_cast<int>(std::lround(value))));
    });
}

} // namespace Extensions

#pragma once

#include "engine/core/color.hpp"

namespace Extensions {

/// Channel 0 is red, 1 green, 2 blue and 3 alpha; any other throws.
Color With(Color color, int channel, float value);

constexpr Color WithA(Color color, float a) {
    return color.WithAlpha(a);
}

/// "#RRGGBBAA".
std::string ColorHex(Color color);

/// Wraps `text` in a rich-text colour tag.
std::string AddColor(std::string_view text, Color color);

} // namespace Extensions

/*
 * Swaps one channel of a colour and writes colours as hex text, which `AddColor` takes from
 * `ColorHex` for its rich-text tag.
 */
#include "toolkit/extensions/colors.hpp"

#include <fmt/format.h>

#include <array>

namespace Extensions {

Color With(Color color, int channel, float value) {
    *std::array{&color.r, &color.g, &color.b, &color.a}.at(channel) = value;
    return color;
}

std::string ColorHex(Color color) {
    return "#" + color.ToHexRgba();
}

std::string AddColor(std::string_view text, Color color) {
    return fmt::format("<color={}>{}</color>", ColorHex(color), text);
}

} // namespace Extensions

/*
 * Converts colours to and from hex text. Parse reads all digits as one number and leaves the
 * splitting to Hex; the writers clamp and round each channel through ToByte.
 */
#include "engine/core/color.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

long ToByte(float channel) {
    return std::lround(Clamp01(channel) * 255);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so stopping short of the end
    // means a bad text.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        return std::nullopt;
    }
    // "#FF880080" splits into 0xFF8800 and an alpha of 128 / 255, about 0.5.
    return hasAlpha ? Hex(digits >> 8, float(digits & 255) / 255) : Hex(digits);
}

std::string Color::ToHexRgb() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

std::string Color::ToHexRgba() const {
    return fmt::format("{}{:02X}", ToHexRgb(), ToByte(a));
}

} // namespace Engine

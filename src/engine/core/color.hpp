/*
 * Holds a colour as four floats, with arithmetic that works channel by channel, and names a few
 * constants. The operators treat opacity like the other channels and clamp nothing, so a sum may
 * leave 0..1 until it is written as hex.
 */
#pragma once

#include "engine/core/math.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Red, green, blue and opacity in 0..1, as they are shown (sRGB, not premultiplied).
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8800 gives 255, 136 and 0, so red is 1 and green about 0.53. Bits above the lowest
        // 24 are masked away.
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }

    /// "RRGGBB".
    std::string ToHexRgb() const;
    /// "RRGGBBAA".
    std::string ToHexRgba() const;

    // Compares the floats exactly, without a tolerance.
    bool operator==(const Color&) const = default;
    Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Fades opacity too: White * 0.5 has an alpha of 0.5. WithAlpha changes opacity alone.
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

} // namespace Engine

using Engine::Color;

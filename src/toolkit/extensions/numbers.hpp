#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Extensions {

/// Equal but for a rounding error.
bool Approx(float value, float other);

constexpr int ToInt(bool value) {
    return value ? 1 : 0;
}

/// Reads 0 and 1. Any other number is refused, and leaves `value` false.
constexpr bool TryParse(int origin, bool& value) {
    value = origin == 1;
    return origin == 0 || origin == 1;
}

constexpr float ToSingle(double value) {
    return static_cast<float>(value);
}

/// Throws when the value does not fit.
std::int32_t ToInt32(std::int64_t value);

/// The user's language and region, such as "en-US".
std::string CurrentCulture();

/// In groups of three digits: "1,234,567" for "en-US", and "1.234.567" everywhere else.
std::string ToDottedString(int value, std::string_view culture = CurrentCulture());

/// Empty for 0; throws outside 0..3999.
std::string ToRoman(int number);

} // namespace Extensions

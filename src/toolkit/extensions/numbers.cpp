#include "toolkit/extensions/numbers.hpp"

#include "engine/core/math.hpp"

#include <fmt/format.h>
#include <unicode/locid.h>

#include <stdexcept>
#include <utility>

namespace Extensions {

bool Approx(float value, float other) {
    return Engine::Approximately(value, other);
}

std::int32_t ToInt32(std::int64_t value) {
    if (!std::in_range<std::int32_t>(value)) {
        throw std::overflow_error(fmt::format("{} does not fit a 32-bit integer", value));
    }
    return static_cast<std::int32_t>(value);
}

std::string CurrentCulture() {
    const icu::Locale& locale = icu::Locale::getDefault();
    return fmt::format("{}-{}", locale.getLanguage(), locale.getCountry());
}

std::string ToDottedString(int value, std::string_view culture) {
    std::string text = std::to_string(value);
    // The minus sign is no digit; counted as one, it would turn -123 into "-.123".
    const int firstDigit = value < 0 ? 1 : 0;
    // Goes from the right, so an insertion never shifts the places still to come: 1234567 is split
    // at 4, then at 1.
    for (auto place = std::ssize(text) - 3; place > firstDigit; place -= 3) {
        text.insert(place, culture == "en-US" ? "," : ".");
    }
    return text;
}

std::string ToRoman(int number) {
    constexpr std::pair<int, const char*> numerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    if (number < 0 || number > 3999) {
        throw std::out_of_range("insert value betwheen 1 and 3999");
    }
    std::string roman;
    // The values fall and include the subtractive pairs, so taking the largest that fits works:
    // 1994 gives M, CM, XC, IV.
    for (const auto& [value, numeral] : numerals) {
        for (; number >= value; number -= value) {
            roman += numeral;
        }
    }
    return roman;
}

} // namespace Extensions

/*
 * Turns the text of a configuration value into a bool, an integer or a floating-point number, and
 * a typed default into such text. As a default is held as text too, it goes through the same
 * conversions as any other value.
 */
#include "services/remote_config/remote_value.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Services {
namespace {

template <class Number>
std::optional<Number> Parse(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Parsing stops at the first character that does not fit, so the check of `ptr` refuses
    // "12abc". An empty text fails by its error code.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

} // namespace

RemoteValue RemoteValue::FromDefault(const DefaultValue& value) {
    return {std::visit([](const auto& held) { return fmt::format("{}", held); }, value),
            ValueSource::Default};
}

std::optional<bool> RemoteValue::ToBool() const {
    std::string word = text;
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (word == "true" || word == "yes" || word == "on" || word == "1") {
        return true;
    }
    if (word == "false" || word == "no" || word == "off" || word == "0") {
        return false;
    }
    return std::nullopt;
}

std::optional<std::int64_t> RemoteValue::ToLong() const {
    if (const auto whole = Parse<std::int64_t>(text)) {
        return whole;
    }
    const std::optional<double> number = ToDouble();
    // Text such as "1e3" or "5.0" gets this far and gives 1000 or 5. The bound keeps the cast
    // defined, since 2^63 itself does not fit.
    if (number && std::trunc(*number) == *number && std::abs(*number) < 0x1p63) {
        return static_cast<std::int64_t>(*number);
    }
    return std::nullopt;
}

std::optional<double> RemoteValue::ToDouble() const {
    const auto number = Parse<double>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

} // namespace Services

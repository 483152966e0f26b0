/*
 * Converts a configuration value's text or number into the narrower types that callers ask for.
 * The plain accessors build on the virtual ones of the derived class, while the JSON accessors
 * parse the text from `AsString`. Refusals made here carry the key, so a bad value can be traced.
 */
#include "framework/parameterization/config_value.hpp"

#include "engine/storage/json_text.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unicode/unistr.h>

namespace ExQiv::Parameterization {

std::vector<std::uint8_t> ConfigValue::AsByteArray() const {
    const std::string text = AsString();
    return {text.begin(), text.end()};
}

float ConfigValue::AsFloat() const {
    const double value = AsDouble();
    // Checked before the cast because converting a double beyond float's range is undefined; 1e39
    // is refused, and so is infinity.
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        ThrowNot("a number of single precision");
    }
    return static_cast<float>(value);
}

char16_t ConfigValue::AsChar() const {
    const auto text = icu::UnicodeString::fromUTF8(AsString());
    // A character outside the basic plane yields just the first half of its surrogate pair.
    return text.isEmpty() ? 0 : text[0];
}

bool ConfigValue::AsJsonBool() const {
    return AsDeserializedObject<bool>();
}

std::uint8_t ConfigValue::AsJsonByte() const {
    return AsDeserializedObject<std::uint8_t>();
}

std::int16_t ConfigValue::AsJsonShort() const {
    return AsDeserializedObject<std::int16_t>();
}

int ConfigValue::AsJsonInt() const {
    return AsDeserializedObject<int>();
}

std::int64_t ConfigValue::AsJsonLong() const {
    return AsDeserializedObject<std::int64_t>();
}

float ConfigValue::AsJsonFloat() const {
    return AsDeserializedObject<float>();
}

double ConfigValue::AsJsonDouble() const {
    return AsDeserializedObject<double>();
}

char16_t ConfigValue::AsJsonChar() const {
    const auto text = icu::UnicodeString::fromUTF8(AsJsonString());
    // The length is in UTF-16 units, so an emoji that takes two is refused, as is empty text.
    if (text.length() != 1) {
        ThrowNot("a single character");
    }
    return text[0];
}

std::string ConfigValue::AsJsonString() const {
    return AsDeserializedObject<std::string>();
}

Json ConfigValue::AsJsonToken() const {
    try {
        return Engine::ParseJson(AsString());
    } catch (const Engine::JsonError& error) {
        // The parser knows only the text, so the key is put in front of its message here.
        throw Engine::JsonError(fmt::format("{}: {}", _key, error.what()));
    }
}

Json ConfigValue::AsJsonObject() const {
    Json value = AsJsonToken();
    if (!value.is_object()) {
        ThrowNot("a JSON object");
    }
    return value;
}

Json ConfigValue::AsJsonArray() const {
    Json value = AsJsonToken();
    if (!value.is_array()) {
        ThrowNot("a JSON array");
    }
    return value;
}

void ConfigValue::ThrowNot(std::string_view kind) const {
    throw std::runtime_error(fmt::format("{}: \"{}\" is not {}", _key, AsString(), kind));
}

} // namespace ExQiv::Parameterization

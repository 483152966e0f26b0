/*
 * Holds the steps of reading and writing that do not depend on a member's type. A `JsonFields` has
 * either a source or a target, and which one it has decides whether a record's `Describe` reads or
 * writes. Readers check kind and range before they convert; writers fill a node that the caller
 * has just added.
 */
#include "framework/io/json_fields.hpp"

#include "engine/core/fatal_error.hpp"
#include "engine/storage/json_text.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ExQiv::IO {

using Engine::JsonReader;

JsonFields::JsonFields(const JsonReader& source) : _source(&source) {
    if (!source.Value().is_object()) {
        source.Fail("must be an object");
    }
}

// Made an object at once, so that a record without fields is written as {} and not as null.
JsonFields::JsonFields(Json& target) : _target(&target) {
    JsonParts::MakeObject(target);
}

namespace JsonParts {
namespace {

/// Takes 3.0 for 3, as tools that know only one kind of number write it.
std::optional<std::int64_t> WholeNumber(const Json& value) {
    if (value.is_number_float()) {
        const auto number = value.get<double>();
        // The bound comes before the cast, which is undefined for a double of 2^63 or more. NaN
        // fails the comparison with its truncated self, and infinity fails the bound.
        const bool isWhole = std::trunc(number) == number && std::abs(number) < 0x1p63;
        return isWhole ? std::optional(static_cast<std::int64_t>(number)) : std::nullopt;
    }
    // Converted to a signed number, 2^63 would turn negative and could pass a range check.
    const bool isTooLarge = value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX;
    return value.is_number() && !isTooLarge ? std::optional(value.get<std::int64_t>()) : std::nullopt;
}

} // namespace

bool IsNull(const JsonReader& json) {
    return json.Value().is_null();
}

std::int64_t ReadInteger(const JsonReader& json, std::int64_t min, std::int64_t max) {
    const std::optional<std::int64_t> number = WholeNumber(json.Value());
    if (!number || *number < min || *number > max) {
        json.Fail(fmt::format("must be a whole number from {} to {}", min, max));
    }
    return *number;
}

// A number has to be an index into `names`: with three names, 0 to 2.
std::int64_t ReadEnumerator(const JsonReader& json, Names names) {
    return json.Value().is_string() ? json.AsEnum<int>(names) : ReadInteger(json, 0, std::ssize(names) - 1);
}

// Property names are always text in JSON, so a map's number keys need this step: "-3" is parsed as
// the number -3, while "Easy" is quoted first and parsed as a text.
JsonReader KeyAsValue(const std::string& key) {
    const bool isNumber = !key.empty() && key.find_first_not_of("-0123456789") == std::string::npos;
    return JsonReader::FromText(isNumber ? key : Engine::CompactText(key),
                                fmt::format("the key \"{}\"", key));
}

void Write(Json& json, bool value) {
    json = value;
}

void Write(Json& json, std::int64_t value) {
    json = value;
}

// Passes through the overload for `double`, so its check for finite numbers covers floats too.
void Write(Json& json, float value) {
    Write(json, Engine::WidenDecimally(value));
}

void Write(Json& json, double value) {
    // It would be written as null, and the whole record could not be read back.
    if (!std::isfinite(value)) {
        throw Engine::JsonError(fmt::format("JSON can't hold the number {}.", value));
    }
    json = value;
}

void Write(Json& json, const std::string& value) {
    json = value;
}

void MakeList(Json& json) {
    json = Json::array();
}

void MakeObject(Json& json) {
    json = Json::object();
}

// The reference holds only until the next item is added, as the list may then move its items. Fill
// each item first.
Json& AddItem(Json& list) {
    return list.emplace_back();
}

// A new property is null until it is filled, and an empty optional leaves it so.
Json& AddProperty(Json& object, std::string_view name) {
    return object[std::string(name)];
}

void ReadText(std::string_view text, std::string source, const std::function<void(const JsonReader&)>& read) {
    try {
        read(JsonReader::FromText(text, std::move(source)));
    } catch (const Engine::FatalError& error) {
        // Only a broken asset is worth ending the program for.
        throw Engine::JsonError(error.what());
    }
}

std::string WriteText(const std::function<void(Json&)>& write) {
    Json json;
    write(json);
    return Engine::CompactText(json);
}

} // namespace JsonParts
} // namespace ExQiv::IO

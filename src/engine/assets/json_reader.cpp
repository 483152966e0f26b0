/*
 * Wraps a parsed document in readers that each point at one value and remember the path to it.
 * FromText parses once; operator[], Items and Members then step down through Descend with a longer
 * path. The ReadInto overloads behind As check a value's kind before they convert it. A failed
 * check ends in Fail, which throws with the source and the path.
 */
#include "engine/assets/json_reader.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/fatal_error.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

JsonReader::JsonReader(std::shared_ptr<const Json> value, std::string source, std::string path)
    : _value(std::move(value)), _source(std::move(source)), _path(std::move(path)) {}

JsonReader JsonReader::FromFile(const std::filesystem::path& file) {
    return FromText(Resources::ReadFile(file), file.string());
}

JsonReader JsonReader::FromText(std::string_view text, std::string source) {
    try {
        return {std::make_shared<Json>(Json::parse(text)), source, ""};
    } catch (const Json::exception& error) {
        throw FatalError(fmt::format("{}: not valid JSON: {}", source, error.what()));
    }
}

// A field set to null counts as present, so reading it as a text with a fallback fails instead of
// falling back.
bool JsonReader::Has(std::string_view field) const {
    if (!_value->is_object()) {
        Fail("must be an object");
    }
    return _value->contains(field);
}

JsonReader JsonReader::operator[](std::string_view field) const {
    std::string path = _path.empty() ? std::string(field) : fmt::format("{}.{}", _path, field);
    if (!Has(field)) {
        // There is no value to point at, so the reader borrows the parent's value with the field's
        // path, just for the message to name the missing field.
        Descend(*_value, std::move(path)).Fail("is missing");
    }
    return Descend(_value->at(field), std::move(path));
}

std::vector<JsonReader> JsonReader::Items() const {
    if (!_value->is_array()) {
        Fail("must be a list");
    }
    std::vector<JsonReader> items;
    for (const Json& item : *_value) {
        // The size before the push is the item's index: the first item of "Hop.events" gets the
        // path "Hop.events[0]".
        items.push_back(Descend(item, fmt::format("{}[{}]", _path, items.size())));
    }
    return items;
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() const {
    if (!_value->is_object()) {
        Fail("must be an object");
    }
    std::vector<std::pair<std::string, JsonReader>> members;
    for (const auto& member : _value->items()) {
        members.emplace_back(member.key(), (*this)[member.key()]);
    }
    return members;
}

void JsonReader::Fail(std::string_view problem) const {
    const std::string subject = _path.empty() ? "the document" : fmt::format("\"{}\"", _path);
    throw FatalError(fmt::format("{}: {} {}", _source, subject, problem));
}

JsonReader JsonReader::Descend(const Json& value, std::string path) const {
    // The pointer aims at `value` but shares ownership of the whole document, so a reader may
    // outlive the one it came from. `value` must lie inside that document.
    return {std::shared_ptr<const Json>(_value, &value), _source, std::move(path)};
}

int JsonReader::IndexIn(const std::vector<std::string_view>& names) const {
    const auto found = std::ranges::find(names, As<std::string>());
    if (found == names.end()) {
        Fail(fmt::format("must be one of: {}", fmt::join(names, ", ")));
    }
    return static_cast<int>(found - names.begin());
}

void JsonReader::ReadNumbers(float* numbers, std::size_t count) const {
    const auto values = As<std::vector<float>>();
    // `numbers` has room for `count` floats, so the length is checked before anything is copied. A
    // list of three read as a two-part vector fails here.
    if (values.size() != count) {
        Fail(fmt::format("must be a list of {} numbers", count));
    }
    std::ranges::copy(values, numbers);
}

void JsonReader::ReadInto(bool& value) const {
    if (!_value->is_boolean()) {
        Fail("must be true or false");
    }
    value = _value->get<bool>();
}

void JsonReader::ReadInto(int& value) const {
    // Read in 64 bits first, so that 3000000000 is refused instead of being cut down to a wrong
    // int.
    const auto wide = As<std::int64_t>();
    if (!std::in_range<int>(wide)) {
        Fail("is too large");
    }
    value = static_cast<int>(wide);
}

void JsonReader::ReadInto(std::int64_t& value) const {
    // 2.0 is refused too, because the parser keeps it as a floating-point number.
    if (!_value->is_number_integer()) {
        Fail("must be a whole number");
    }
    value = _value->get<std::int64_t>();
}

void JsonReader::ReadInto(float& value) const {
    const auto wide = As<double>();
    // 1e39 fits a double but lies beyond the largest float, about 3.4e38.
    if (std::abs(wide) > std::numeric_limits<float>::max()) {
        Fail("is too large");
    }
    value = static_cast<float>(wide);
}

void JsonReader::ReadInto(double& value) const {
    // Whole numbers pass as well: 1 is read as 1.0.
    if (!_value->is_number()) {
        Fail("must be a number");
    }
    value = _value->get<double>();
}

void JsonReader::ReadInto(std::string& value) const {
    if (!_value->is_string()) {
        Fail("must be a text");
    }
    value = _value->get<std::string>();
}

void JsonReader::ReadInto(Color& value) const {
    const std::optional<Color> color = Color::Parse(As<std::string>());
    if (!color) {
        Fail("must be a colour such as \"#FF8800\"");
    }
    value = *color;
}

} // namespace Engine

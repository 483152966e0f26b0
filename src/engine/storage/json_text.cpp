#include "engine/storage/json_text.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace Engine {
namespace {

constexpr int DeepestNesting = 64;

bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    if (depth > DeepestNesting) {
        throw JsonError("The JSON is nested too deeply.");
    }
    return true;
}

} // namespace

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text, RefuseDeepNesting);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

Json ParseJsonObject(std::string_view text) {
    Json value = ParseJson(text);
    if (!value.is_object()) {
        throw JsonError("The JSON is not an object.");
    }
    return value;
}

std::string CompactText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string IndentedText(const Json& value) {
    return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

double WidenDecimally(float value) {
    const std::string text = fmt::to_string(value);
    double wide = value;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    // The shortest form of the largest float lies just outside the floats' range.
    return std::abs(wide) > std::numeric_limits<float>::max() ? value : wide;
}

} // namespace Engine

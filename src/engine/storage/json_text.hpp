#pragma once

#include "engine/core/json.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// JSON from outside the shipped assets is malformed, or is not what its reader needs.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `JsonError`, also for nesting so deep that copying the value would overflow the stack.
Json ParseJson(std::string_view text);
Json ParseJsonObject(std::string_view text);

// Both replace bytes that are not UTF-8, so that one odd text can't keep a whole file from being written.
std::string CompactText(const Json& value);
std::string IndentedText(const Json& value);

/// The number whose shortest decimal form is that of `value`: 0.1, not 0.10000000149.
double WidenDecimally(float value);

} // namespace Engine

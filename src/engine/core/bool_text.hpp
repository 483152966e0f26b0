#pragma once

namespace Engine {

/// How a boolean is written in logs and other texts.
constexpr const char* BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace Engine

#pragma once

#include <array>

namespace Gameplay {

enum class SkipType { Auto, Button, Window };

/// As analytics know it.
constexpr const char* NameOf(SkipType type) {
    return std::array{"auto", "button", "window"}[static_cast<int>(type)];
}

} // namespace Gameplay

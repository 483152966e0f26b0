#pragma once

#include <array>
#include <string_view>

namespace Gameplay::Skins {

/// The stage that the player is in: earning the next theme, or trying it.
enum class SkinType { None, Main, Trial };

constexpr std::array<std::string_view, 3> EnumNames(SkinType) {
    return {"None", "Main", "Trial"};
}

} // namespace Gameplay::Skins

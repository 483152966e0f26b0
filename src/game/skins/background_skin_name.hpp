#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Gameplay::Skins {

/// Saved as numbers: a new theme goes at the end.
enum class BackgroundSkinName { Basic, Cozy, Market, Poolside, Kitchen, Makeup, Lightwood };

inline constexpr std::array<std::string_view, 7> SkinNames{"Basic",   "Cozy",   "Market",   "Poolside",
                                                           "Kitchen", "Makeup", "Lightwood"};

constexpr const auto& EnumNames(BackgroundSkinName) {
    return SkinNames;
}

std::string_view ToString(BackgroundSkinName name);
/// As the theme's folder, its widget and the analytics call it.
std::string LowerCaseName(BackgroundSkinName name);

} // namespace Gameplay::Skins

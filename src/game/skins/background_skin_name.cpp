/*
 * Turns theme values into text through SkinNames, where a value outside the table throws.
 */
#include "game/skins/background_skin_name.hpp"

#include <algorithm>
#include <cctype>

namespace Gameplay::Skins {

std::string_view ToString(BackgroundSkinName name) {
    return SkinNames.at(static_cast<std::size_t>(name));
}

std::string LowerCaseName(BackgroundSkinName name) {
    std::string text(ToString(name));
    // tolower is undefined for negative characters, hence the unsigned letter.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

} // namespace Gameplay::Skins

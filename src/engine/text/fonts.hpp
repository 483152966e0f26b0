#pragma once

#include "engine/text/coverage.hpp"

#include <string>
#include <string_view>

/// The game's typeface and those that stand in for it in other scripts, as one font. They are listed in
/// `assets/ui/fonts.json`, and each character is drawn by the first that has it. A face may serve only some
/// languages, because a script can be written differently in each (many kanji are not drawn as their
/// Chinese twins); in the others it is passed over. The language is that of `Localization`. All text is
/// UTF-8.
namespace Engine::Fonts {

bool HasAllGlyphs(std::string_view text);
/// The file, as `fonts.json` names it, of the face that draws `character`; empty when none has it.
std::string FileFor(char32_t character);

/// Of one line, as a multiple of the font size.
float Width(std::string_view line);

/// Draws one line; `pen` is the pixel at which its baseline begins.
void Draw(std::string_view line, float pixelSize, Vec2 pen, Coverage& target);

} // namespace Engine::Fonts

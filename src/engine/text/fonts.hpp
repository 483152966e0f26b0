#pragma once

#include "engine/text/coverage.hpp"

#include <string_view>

/// The game's typeface and those that stand in for it in other scripts, as one font. They are listed in
/// `assets/ui/fonts.json`. All text is UTF-8.
namespace Engine::Fonts {

bool HasAllGlyphs(std::string_view text);

/// Of one line, as a multiple of the font size.
float Width(std::string_view line);

/// Draws one line; `pen` is the pixel at which its baseline begins.
void Draw(std::string_view line, float pixelSize, Vec2 pen, Coverage& target);

} // namespace Engine::Fonts

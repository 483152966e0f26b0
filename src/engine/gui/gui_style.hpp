#pragma once

namespace Engine {

/// Gives the current Dear ImGui context the game's typeface and palette.
void ApplyGuiStyle();

} // namespace Engine

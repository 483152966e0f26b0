/*
 * Holds the names under which scenes are registered and loaded.
 */
#pragma once

namespace Gameplay::SceneNames {

inline constexpr const char* Splash = "Splash";
inline constexpr const char* Game = "Game";

} // namespace Gameplay::SceneNames

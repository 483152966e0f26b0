#pragma once

namespace Gameplay {

inline constexpr const char* GameSceneName = "Game";

/// Makes the scene in which the levels are played, and wires its parts together.
void BuildGameScene();

} // namespace Gameplay

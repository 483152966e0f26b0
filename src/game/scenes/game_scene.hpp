#pragma once

namespace Gameplay {

/// Makes the scene in which the levels are played, and wires its parts together.
void BuildGameScene();

} // namespace Gameplay

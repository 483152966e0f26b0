#pragma once

#include "game/modes/gameplay_data.hpp"
#include "game/stage/stage.hpp"

namespace Gameplay {

/// All that a play mode needs in the world, for the game's scene and the level tester alike.
struct PlayTable {
    Stage stage;
    GameObject& touchArea;
    /// Still without the level, the screen, the starter and the effects.
    GameplayData data;
};

PlayTable MakePlayTable(GameObject& parent);

} // namespace Gameplay

#include "game/scenes/game_scene.hpp"

namespace Gameplay {

void BuildGameScene() {}

} // namespace Gameplay

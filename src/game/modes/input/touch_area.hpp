#pragma once

#include "engine/scene/game_object.hpp"

namespace Gameplay {

/// The invisible plane that turns touches into points of the level, at the height of its nodes.
GameObject& MakeTouchArea(GameObject& parent);

} // namespace Gameplay

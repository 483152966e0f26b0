#pragma once

#include "engine/scene/game_object.hpp"

#include <vector>

namespace InputHelper {

/// Whether the UI catches the finger where it is now, so that the game must leave it alone.
bool IsPointerOverUIElement();

/// All that the UI has under the finger, the topmost first; nothing when there is no event system.
std::vector<GameObject*> GetEventSystemRaycastResults();

} // namespace InputHelper

#pragma once

#include "engine/scene/game_object.hpp"

#include <functional>

namespace LumoGames::PopupSystem::Scripts {

namespace Background {
class BackgroundItem;
}

enum class PriorityLevel { None, Low, Normal, High, Alert };

/// How a popup gets along with the others of a `PopupManager`.
struct Settings {
    /// A popup waits for those of a higher priority to close.
    PriorityLevel priorityLevel = PriorityLevel::Normal;
    bool closePopupsUnderneath = false;
    /// Hides them until they are on top again.
    bool disablePopupsUnderneath = false;
    bool hasBackground = false;
    /// Makes the backdrop as a new child of `parent`. Without it there is none.
    std::function<Background::BackgroundItem&(GameObject& parent)> backgroundPrefab;
    /// Whether a tap on the backdrop closes the popup.
    bool backgroundClosable = false;
};

} // namespace LumoGames::PopupSystem::Scripts

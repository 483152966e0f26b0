/*
 * Asks the current event system what lies under the pointer, and looks for the UI layer among
 * those hits. Without an event system there are no hits, so the answer is false.
 */
#include "toolkit/extensions/input_helper.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"

#include <algorithm>

namespace InputHelper {

bool IsPointerOverUIElement() {
    return std::ranges::any_of(GetEventSystemRaycastResults(),
                               [](const GameObject* hit) { return hit->Layer() == Engine::UiLayer; });
}

std::vector<GameObject*> GetEventSystemRaycastResults() {
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    return events ? events->RaycastAll(Engine::Input::PointerPosition()) : std::vector<GameObject*>();
}

} // namespace InputHelper

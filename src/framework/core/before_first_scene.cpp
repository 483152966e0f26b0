/*
 * Prepares what must exist before any scene: log capturing, and the event-routing object if the
 * core configuration asks for it. Capturing starts first, so messages logged while the
 * configuration is fetched are kept too.
 */
#include "framework/core/before_first_scene.hpp"

#include "framework/core/core_configuration.hpp"
#include "framework/core/runtime_resource_container.hpp"
#include "framework/logging/log.hpp"
#include "engine/ui/event_system.hpp"

namespace ExQiv::Core {

void BeforeFirstScene() {
    Log::StartCapturing();
    if (RuntimeResourceContainer::Get<ScriptableObjects::CoreConfiguration>().createEventRouting) {
        GameObject::Create("EventSystem").Add<Engine::EventSystem>().Object().KeepAcrossScenes();
    }
}

} // namespace ExQiv::Core

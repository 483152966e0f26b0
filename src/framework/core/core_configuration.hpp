#pragma once

#include "engine/assets/json_reader.hpp"

namespace ExQiv::Core::ScriptableObjects {

struct CoreConfiguration {
    static constexpr const char* ResourcePath = "ExQiv/Configs/CoreConfig";
    /// Of the framework.
    static constexpr const char* Version = "1.1.2";

    /// Whether the object that routes pointer events to the UI is made before the first scene.
    bool createEventRouting = true;

    static CoreConfiguration Read(const Engine::JsonReader& json) {
        return {json.Get("create_event_routing", true)};
    }
};

} // namespace ExQiv::Core::ScriptableObjects

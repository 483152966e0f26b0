/*
 * Holds the level numbers that Analytics checks before it reports a completed level.
 */
#pragma once

#include "engine/assets/json_reader.hpp"

namespace ExQiv::Logging::ScriptableObjects {

struct AnalyticsConfiguration {
    static constexpr const char* ResourcePath = "ExQiv/Configs/AnalyticsConfig";

    /// The levels on whose completion `Analytics::CheckConditionsAndSendLevelCompleted` reports.
    std::vector<int> controlLevelNumbers;

    static AnalyticsConfiguration Read(const Engine::JsonReader& json) {
        return {json.Get<std::vector<int>>("control_level_numbers")};
    }
};

} // namespace ExQiv::Logging::ScriptableObjects

/*
 * Turns the JSON list of vibrations into a table keyed by type.
 */
#include "framework/vibration/vibration_configuration.hpp"

#include "engine/assets/json_reader.hpp"

namespace ExQiv::Vibration::ScriptableObjects {

VibrationConfiguration VibrationConfiguration::Read(const Engine::JsonReader& json) {
    VibrationConfiguration configuration;
    for (const Engine::JsonReader& entry : json["vibrations"].Items()) {
        // The names follow the order of the enumerators.
        const auto type = entry["type"].AsEnum<VibrationType>({"Light", "Medium", "Heavy"});
        // If a type is listed twice, the later entry replaces the earlier.
        configuration._vibrations[type] = entry.As<VibrationParameters>();
    }
    return configuration;
}

} // namespace ExQiv::Vibration::ScriptableObjects

#pragma once

#include "framework/vibration/vibration_parameters.hpp"

#include <map>

namespace ExQiv::Vibration::ScriptableObjects {

/// The shapes of the named vibrations.
class VibrationConfiguration final {
public:
    static constexpr const char* ResourcePath = "ExQiv/Configs/VibrationConfig";

    static VibrationConfiguration Read(const Engine::JsonReader& json);

    /// Throws for a type that the configuration lacks.
    const VibrationParameters& GetVibrationParams(VibrationType type) const { return _vibrations.at(type); }

private:
    std::map<VibrationType, VibrationParameters> _vibrations;
};

} // namespace ExQiv::Vibration::ScriptableObjects

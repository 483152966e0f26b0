#pragma once

#include "framework/vibration/vibration_configuration.hpp"

namespace ExQiv::Vibration {

/// Plays shaped vibrations, as well as the device can. It knows nothing of the player's switch.
class Vibrator final {
public:
    Vibrator();

    static Vibrator& Instance();

    void Vibrate(const VibrationParameters& parameters) const;

    static void Vibrate(VibrationType type);
    static void VibrateLight() { Vibrate(VibrationType::Light); }
    static void VibrateMedium() { Vibrate(VibrationType::Medium); }
    static void VibrateHeavy() { Vibrate(VibrationType::Heavy); }

    /// A constant vibration of `duration` seconds.
    static void Vibrate(float amplitude, float frequency, float duration);

private:
    ScriptableObjects::VibrationConfiguration _vibrationConfiguration;
};

} // namespace ExQiv::Vibration

#pragma once

#include "engine/scene/component.hpp"

namespace Services {
enum class HapticPreset;
}

namespace Gameplay::IO {
class GameData;
}

namespace Gameplay::Core::Controllers {

/// The game's vibrations behind the player's switch.
class VibrationController final : public Engine::Component {
public:
    static constexpr const char* VibrationSelectorKey = "vibration_enabled";

    VibrationController();

    /// The player's switch; setting it saves it.
    bool Enabled() const;
    void SetEnabled(bool enabled);

    void HeavyVibrate();
    void MediumVibrate();
    void LightVibrate();
    void SuccessVibrate();
    /// The hum of a band that is being stretched; it lasts until something else is played or it is stopped.
    void StretchVibrate();
    void StampVibrate();
    /// Works whatever the switch.
    void StopVibration();

    /// Vibrations need no preparation for a level.
    void StartLevel() {}

private:
    void Play(Services::HapticPreset preset);

    IO::GameData& _gameData;
};

} // namespace Gameplay::Core::Controllers

/*
 * Turns named game moments into presets of the haptics service, with the player's switch checked
 * before anything is played. Simple vibrations go through Play, while the stretch and the stamp
 * combine an impact with a second effect.
 */
#include "game/feedback/vibration_controller.hpp"

#include "game/io/game_data.hpp"
#include "framework/core/delayed_action.hpp"
#include "framework/io/saves.hpp"
#include "services/haptics/haptics.hpp"
#include "services/services.hpp"

namespace Gameplay::Core::Controllers {
namespace {

using Services::HapticPreset;

constexpr float StretchAmplitude = 0.31f;
// The hum ends by itself after this time if no one stops it.
constexpr float LongestStretchSeconds = 10;
constexpr float StampEchoDelay = 0.1f;

Services::IHaptics& Haptics() {
    return Services::Get<Services::IHaptics>();
}

} // namespace

VibrationController::VibrationController() : _gameData(IO::GameData::Get()) {}

bool VibrationController::Enabled() const {
    return _gameData.vibrationEnabled;
}

void VibrationController::SetEnabled(bool enabled) {
    _gameData.vibrationEnabled = enabled;
    Saves::Save(_gameData, {VibrationSelectorKey});
}

// The three strengths use presets one step softer than their names: heavy plays MediumImpact,
// medium LightImpact, light SoftImpact.
void VibrationController::HeavyVibrate() {
    Play(HapticPreset::MediumImpact);
}

void VibrationController::MediumVibrate() {
    Play(HapticPreset::LightImpact);
}

void VibrationController::LightVibrate() {
    Play(HapticPreset::SoftImpact);
}

void VibrationController::SuccessVibrate() {
    Play(HapticPreset::Success);
}

void VibrationController::StretchVibrate() {
    if (Enabled()) {
        // The stop must come first, as after the other two calls it would end the new hum.
        StopVibration();
        MediumVibrate();
        Haptics().PlayConstant(StretchAmplitude, 0, LongestStretchSeconds);
    }
}

void VibrationController::StampVibrate() {
    if (Enabled()) {
        HeavyVibrate();
        // The switch is read once, before the impact, and that covers this echo too.
        DelayedAction::BySeconds(*this, StampEchoDelay, [] { Haptics().PlayPreset(HapticPreset::Success); });
    }
}

void VibrationController::StopVibration() {
    Haptics().Stop();
}

void VibrationController::Play(HapticPreset preset) {
    if (Enabled()) {
        Haptics().PlayPreset(preset);
    }
}

} // namespace Gameplay::Core::Controllers

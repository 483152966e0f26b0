/*
 * Plays a vibration in the best form the device offers. A named type is looked up in the
 * configuration held by the shared instance, then played like any other shape.
 */
#include "framework/vibration/vibrator.hpp"

#include "framework/core/runtime_resource_container.hpp"
#include "framework/core/singleton.hpp"
#include "services/haptics/haptics.hpp"
#include "services/services.hpp"

namespace ExQiv::Vibration {

Vibrator::Vibrator()
    : _vibrationConfiguration(
          Core::RuntimeResourceContainer::Get<ScriptableObjects::VibrationConfiguration>()) {}

Vibrator& Vibrator::Instance() {
    return Core::Singleton<Vibrator>::Instance();
}

void Vibrator::Vibrate(const VibrationParameters& parameters) const {
    auto& haptics = Services::Get<Services::IHaptics>();
    if (!haptics.IsEnabled()) {
        return;
    }
    // A clip carries the whole shape. Rumble is asked about only if the clip player does not
    // start.
    if (haptics.InitializeClipPlayer() || haptics.IsRumbleConnected()) {
        // Without a template nothing plays; the simpler pattern below is not tried instead.
        if (const std::optional<std::string> clip = parameters.ToClip()) {
            haptics.LoadClip(*clip);
            haptics.SetLooping(false);
            haptics.PlayClip();
        }
    } else if (haptics.SupportsMaximumAmplitudePattern()) {
        // Only the times are passed on, so differences in amplitude are lost.
        haptics.PlayMaximumAmplitudePattern(parameters.time);
    }
}

void Vibrator::Vibrate(VibrationType type) {
    const Vibrator& vibrator = Instance();
    vibrator.Vibrate(vibrator._vibrationConfiguration.GetVibrationParams(type));
}

void Vibrator::Vibrate(float amplitude, float frequency, float duration) {
    Services::Get<Services::IHaptics>().PlayConstant(amplitude, frequency, duration);
}

} // namespace ExQiv::Vibration

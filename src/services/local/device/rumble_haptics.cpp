/*
 * Turns presets, clips, lists of times and constant buzzes into pulses, and plays them on the
 * controller's two motors from a routine. All of them go through `Play`, which renews `_playing`
 * first, so a new pattern replaces the running one.
 */
#include "services/local/device/rumble_haptics.hpp"

#include "engine/assets/json_reader.hpp"
#include "engine/host/app.hpp"

namespace Services::Local {
namespace {

using Pattern = RumbleHaptics::Pattern;

Engine::Host& Host() {
    return Engine::App::Current().GetHost();
}

Pattern PatternOf(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::SoftImpact:
        return {{0.12f, 0.2f, 0.1f}};
    case HapticPreset::LightImpact:
        return {{0.04f, 0.35f, 0.8f}};
    case HapticPreset::MediumImpact:
        return {{0.08f, 0.65f, 0.5f}};
    case HapticPreset::Success:
        // The middle pulse has no amplitude: it is the pause between two taps.
        return {{0.04f, 0.35f, 0.7f}, {0.05f, 0}, {0.1f, 0.8f, 0.7f}};
    }
    return {};
}

Routine Rumble(Pattern pattern, bool looping) {
    do {
        for (const RumbleHaptics::Pulse& pulse : pattern) {
            // At 0.5 both motors get the full amplitude, and to either side one of them fades. A
            // frequency of 0.8 gives slow 0.4 and fast 1.
            const float slow = Engine::Clamp01(2 - 2 * pulse.frequency);
            const float fast = Engine::Clamp01(2 * pulse.frequency);
            Host().Rumble(pulse.amplitude * slow, pulse.amplitude * fast, pulse.seconds);
            co_await WaitForSeconds(pulse.seconds, true);
        }
    } while (looping);
}

} // namespace

bool RumbleHaptics::IsRumbleConnected() const {
    return Host().CanRumble();
}

void RumbleHaptics::LoadClip(const std::string& bytes) {
    const auto points = Engine::JsonReader::FromText(bytes, "haptic clip")["envelope"].Items();
    _clip.clear();
    // Each pair of neighbouring points makes one pulse of their mean amplitude: 0.2 at 0 s and 0.6
    // at 0.1 s give 0.1 s at 0.4. Fewer than two points leave the clip empty.
    for (std::size_t i = 1; i < points.size(); ++i) {
        _clip.push_back({points[i].Get<float>("time") - points[i - 1].Get<float>("time"),
                         (points[i].Get<float>("amplitude") + points[i - 1].Get<float>("amplitude")) / 2});
    }
}

void RumbleHaptics::PlayMaximumAmplitudePattern(const std::vector<float>& times) {
    Pattern pattern;
    for (std::size_t i = 1; i < times.size(); ++i) {
        // Odd gaps are felt and even ones silent: times 0, 0.1, 0.3, 0.4 give 0.1 s on, 0.2 s off,
        // 0.1 s on.
        pattern.push_back({times[i] - times[i - 1], static_cast<float>(i % 2)});
    }
    Play(std::move(pattern));
}

void RumbleHaptics::PlayPreset(HapticPreset preset) {
    Play(PatternOf(preset));
}

void RumbleHaptics::PlayConstant(float amplitude, float frequency, float duration) {
    Play({{duration, Engine::Clamp01(amplitude), Engine::Clamp01(frequency)}});
}

void RumbleHaptics::Stop() {
    _playing.Renew();
    if (IsRumbleConnected()) {
        Host().Rumble(0, 0, 0);
    }
}

void RumbleHaptics::Play(Pattern pattern, bool looping) {
    _playing.Renew();
    // A looping pattern needs a pulse that takes time, or `Rumble` would repeat without ever
    // waiting.
    std::erase_if(pattern, [](const Pulse& pulse) { return pulse.seconds <= 0; });
    if (IsRumbleConnected() && !pattern.empty()) {
        Engine::StartRoutine(_playing, Rumble(std::move(pattern), looping));
    }
}

} // namespace Services::Local

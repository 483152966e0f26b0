#pragma once

#include <string>
#include <vector>

namespace Services {

enum class HapticPreset { SoftImpact, LightImpact, MediumImpact, Success };

/// The device's vibration motor. Whatever is played replaces what was playing.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    /// The device's own switch, above any of the game's.
    virtual bool IsEnabled() const = 0;

    /// Tells whether the device itself can play clips.
    virtual bool InitializeClipPlayer() = 0;
    /// Whether a game controller that can play clips is connected.
    virtual bool IsRumbleConnected() const = 0;
    /// A clip is JSON: {"envelope": [{"time": seconds, "amplitude": 0..1}, ...]}.
    virtual void LoadClip(const std::string& bytes) = 0;
    virtual void SetLooping(bool looping) = 0;
    virtual void PlayClip() = 0;

    virtual bool SupportsMaximumAmplitudePattern() const = 0;
    /// For a motor that is only on or off: it is switched on at the first time, off at the second, and so on.
    virtual void PlayMaximumAmplitudePattern(const std::vector<float>& times) = 0;

    virtual void PlayPreset(HapticPreset preset) = 0;
    /// Amplitude and frequency count from 0 to 1; the duration is in seconds.
    virtual void PlayConstant(float amplitude, float frequency, float duration) = 0;
    virtual void Stop() = 0;
};

} // namespace Services

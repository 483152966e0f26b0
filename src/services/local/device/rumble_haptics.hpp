#pragma once

#include "services/haptics/haptics.hpp"
#include "engine/core/owner.hpp"
#include "engine/routines/routine.hpp"

namespace Services::Local {

/// Haptics on the motors of a game controller. Without one, nothing is felt.
class RumbleHaptics final : public IHaptics {
public:
    bool IsEnabled() const override { return true; }

    bool InitializeClipPlayer() override { return false; }
    bool IsRumbleConnected() const override;
    void LoadClip(const std::string& bytes) override;
    void SetLooping(bool looping) override { _looping = looping; }
    void PlayClip() override { Play(_clip, _looping); }

    bool SupportsMaximumAmplitudePattern() const override { return IsRumbleConnected(); }
    void PlayMaximumAmplitudePattern(const std::vector<float>& times) override;

    void PlayPreset(HapticPreset preset) override;
    void PlayConstant(float amplitude, float frequency, float duration) override;
    void Stop() override;

    /// The motors run at one strength for a while.
    struct Pulse {
        float seconds = 0;
        float amplitude = 0;
        /// From the slow motor alone at 0 to the fast one alone at 1.
        float frequency = 0.5f;
    };
    using Pattern = std::vector<Pulse>;

private:
    void Play(Pattern pattern, bool looping = false);

    Pattern _clip;
    bool _looping = false;
    Engine::Scope _playing;
};

} // namespace Services::Local

#pragma once

#include "framework/advertisement/gadsme/gadsme_audio_ad.hpp"

namespace ExQiv::Advertisement::Gadsme {

/// Plays by itself at the triggers of its entry.
class GadsmeInterstitialAudioAd final : public GadsmeAudioAd {
public:
    using GadsmeAudioAd::GadsmeAudioAd;

    bool HasTrigger(std::string_view trigger) const;
    /// Also needs the entry's four intervals to have passed.
    bool IsReady() const override;

private:
    void Awake() override;
    const Remotes::AdObjectConfigBase* TryPullConfigs() override;
    const Remotes::AudioAdConfig& Config() const override { return _config; }

    bool HaveIntervalsPassed() const;

    Remotes::InterstitialAudioAdConfig _config;
};

} // namespace ExQiv::Advertisement::Gadsme

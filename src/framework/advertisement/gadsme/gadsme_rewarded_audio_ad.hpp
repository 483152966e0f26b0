/*
 * Declares the audio ad that is played on request, with its own config entry behind the shared
 * Config accessor.
 */
#pragma once

#include "framework/advertisement/gadsme/gadsme_audio_ad.hpp"

namespace ExQiv::Advertisement::Gadsme {

/// Plays when the player asks, for a reward.
class GadsmeRewardedAudioAd final : public GadsmeAudioAd {
public:
    using GadsmeAudioAd::GadsmeAudioAd;

    // Looks only at loading, not at time since earlier ads.
    bool IsReady() const override;

private:
    void Awake() override;
    const Remotes::AdObjectConfigBase* TryPullConfigs() override;
    const Remotes::AudioAdConfig& Config() const override { return _config; }

    Remotes::RewardedAudioAdConfig _config;
};

} // namespace ExQiv::Advertisement::Gadsme

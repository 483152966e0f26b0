/*
 * Registers the rewarded audio ad with the audio service on Awake and answers whether it may
 * start. Unlike the interstitial kind, it has no intervals to wait for; only playOnlyIfLoaded can
 * hold it back.
 */
#include "framework/advertisement/gadsme/gadsme_rewarded_audio_ad.hpp"

#include "framework/advertisement/gadsme/gadsme_audio_service.hpp"
#include "framework/advertisement/gadsme/gadsme_service.hpp"

namespace ExQiv::Advertisement::Gadsme {

void GadsmeRewardedAudioAd::Awake() {
    GadsmeAudioAd::Awake();
    GadsmeAudioService::Rewarded::Register(*this);
}

const Remotes::AdObjectConfigBase* GadsmeRewardedAudioAd::TryPullConfigs() {
    return Pull(GadsmeService::RewardedAudioAdsConfigs(), _config);
}

bool GadsmeRewardedAudioAd::IsReady() const {
    return !_config.playOnlyIfLoaded || GadsmeAudioService::Rewarded::IsReady();
}

} // namespace ExQiv::Advertisement::Gadsme

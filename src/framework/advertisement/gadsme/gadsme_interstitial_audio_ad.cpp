/*
 * Decides whether an interstitial audio ad answers a trigger and whether it may play now. It
 * registers with the audio service on Awake; the service then asks HasTrigger to find the ad and
 * IsReady before starting it.
 */
#include "framework/advertisement/gadsme/gadsme_interstitial_audio_ad.hpp"

#include "framework/advertisement/full_screen/full_screen_shows.hpp"
#include "framework/advertisement/gadsme/gadsme_audio_service.hpp"
#include "framework/advertisement/gadsme/gadsme_service.hpp"
#include "framework/advertisement/interstitial.hpp"
#include "framework/advertisement/rewarded.hpp"
#include "engine/core/time.hpp"

namespace ExQiv::Advertisement::Gadsme {
namespace {

bool HaveWholeSecondsPassed(float seconds, GadsmeAudioService::Date since) {
    // No earlier ad counts as enough time. Otherwise the elapsed time is cut to whole seconds
    // before comparing: 30.9 seconds count as 30, so an interval of 30 has passed but one of 30.5
    // has to wait for second 31.
    return !since ||
           std::chrono::floor<std::chrono::seconds>(Engine::Time::UtcNow() - *since).count() >= seconds;
}

} // namespace

void GadsmeInterstitialAudioAd::Awake() {
    GadsmeAudioAd::Awake();
    GadsmeAudioService::Interstitial::Register(*this);
}

const Remotes::AdObjectConfigBase* GadsmeInterstitialAudioAd::TryPullConfigs() {
    return Pull(GadsmeService::InterstitialsAudioAdsConfigs(), _config);
}

bool GadsmeInterstitialAudioAd::HasTrigger(std::string_view trigger) const {
    return std::ranges::count(_config.triggers, trigger) > 0;
}

bool GadsmeInterstitialAudioAd::IsReady() const {
    // Without playOnlyIfLoaded the load state is ignored, but the intervals still apply.
    return (!_config.playOnlyIfLoaded || GadsmeAudioService::Interstitial::IsReady()) &&
           HaveIntervalsPassed();
}

bool GadsmeInterstitialAudioAd::HaveIntervalsPassed() const {
    using namespace GadsmeAudioService;
    return HaveWholeSecondsPassed(_config.gadsmeAudioInterstitialAdInterval, Interstitial::LastTime()) &&
           HaveWholeSecondsPassed(_config.gadsmeAudioRewardedAdInterval, Rewarded::LastTime()) &&
           HasElapsed(_config.interstitialAdInterval,
                      Advertising::Interstitial::LastInterstitialShowedTime()) &&
           HasElapsed(_config.rewardedAdInterval, Advertising::Rewarded::LastRewardShowedTime());
}

} // namespace ExQiv::Advertisement::Gadsme

/*
 * Connects the three ad units to the code that loads and shows them. Loading starts one routine
 * per unit that has an identifier, built by the virtual StartAutoLoadingEnumerator, so a derived
 * strategy can put work before a unit's own loop. Showing starts the ad and then waits on the unit
 * until its ad no longer counts as loaded. An interstitial may first pass through AirfluxService,
 * whose callbacks show or drop it.
 */
#include "framework/advertisement/strategies/app_lovin_strategy.hpp"

#include "framework/advertisement/ad_log.hpp"
#include "framework/advertisement/airflux_service.hpp"
#include "engine/core/debug.hpp"

namespace ExQiv::Advertisement::Strategies {

using Services::AdFormat;

AppLovinStrategy::AppLovinStrategy(const PlatformSpecificAdsIds& applovinAdsIds, BannerOptions bannerOptions,
                                   AdEvents& events)
    : _bannerAd(applovinAdsIds.Current().bannerID, bannerOptions, events.banner),
      _interstitialAd(AdFormat::Interstitial, applovinAdsIds.Current().interstitialID, events.interstitial),
      _rewardedAd(AdFormat::Rewarded, applovinAdsIds.Current().rewardedID, events.rewarded) {}

void AppLovinStrategy::StartLoadingAds() {
    StartAutoLoadingBannerAd();
    StartAutoLoadingInterstitialAd();
    StartAutoLoadingRewardedAd();
}

// A unit without an identifier gets no routine, so it neither subscribes to the mediation's
// callbacks nor requests an ad.
void AppLovinStrategy::StartAutoLoading(AdUnit& unit) {
    if (unit.HasId()) {
        Engine::StartRoutine(unit, StartAutoLoadingEnumerator(&unit));
    } else {
        Log::Warning(LogModule, fmt::format("AppLovin {0} ad identifier is empty, so we never show {0} ad.",
                                            unit.Name()));
    }
}

Routine AppLovinStrategy::StartAutoLoadingEnumerator(AdUnit* unit) {
    return unit->AutoLoadingEnumerator();
}

Routine AppLovinStrategy::ShowInterstitialAd(std::string placement) {
    Engine::Debug::Log("[ApplovinStrategy] show inter " + placement);
    if (AirfluxService::IsEnabled()) {
        // The callback holds its own copy of the placement and is passed for two of the three
        // outcomes; the remaining one drops the ad.
        const Action show = [this, placement] { AirfluxOnShowAd(placement); };
        AirfluxService::RequestInferenceInterstitial(
            placement, show, [this] { AirfluxDefaultCallback(); }, show);
    } else {
        _interstitialAd.Show(placement);
    }
    // Both Show and Drop lead to the end of this wait: Drop clears the loaded flag at once, a
    // shown ad when it is hidden or fails to display.
    co_await _interstitialAd.WaitUntilShown();
}

Routine AppLovinStrategy::ShowRewardAd(std::string placement) {
    // Cleared before the show, so that a reward found afterwards belongs to this show and not to
    // an earlier one.
    _rewardedAd.ResetLastReward();
    _rewardedAd.Show(placement);
    co_await _rewardedAd.WaitUntilShown();
}

void AppLovinStrategy::AirfluxOnShowAd(const std::string& placement) {
    _interstitialAd.Show(placement);
}

void AppLovinStrategy::AirfluxDefaultCallback() {
    _interstitialAd.Drop();
}

} // namespace ExQiv::Advertisement::Strategies

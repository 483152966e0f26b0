#pragma once

#include "framework/advertisement/strategies/ads_ids.hpp"
#include "framework/advertisement/strategies/banner_ad_unit.hpp"
#include "framework/advertisement/strategies/full_screen_ad_unit.hpp"

namespace ExQiv::Advertisement::Strategies {

/// Keeps one ad of each format loaded through the mediation, and shows it when a facade asks.
class AppLovinStrategy {
public:
    AppLovinStrategy(const PlatformSpecificAdsIds& applovinAdsIds, BannerOptions bannerOptions,
                     AdEvents& events);
    virtual ~AppLovinStrategy() = default;

    BannerAdUnit& BannerAd() { return _bannerAd; }
    FullScreenAdUnit& InterstitialAd() { return _interstitialAd; }
    FullScreenAdUnit& RewardedAd() { return _rewardedAd; }

    // Once a run: either all three formats, or each by itself. One without an ad unit never loads.
    void StartLoadingAds();
    void StartAutoLoadingBannerAd() { StartAutoLoading(_bannerAd); }
    void StartAutoLoadingInterstitialAd() { StartAutoLoading(_interstitialAd); }
    void StartAutoLoadingRewardedAd() { StartAutoLoading(_rewardedAd); }

    /// Each ends when the ad is no longer loaded. The inference gate may drop an interstitial unseen.
    Routine ShowInterstitialAd(std::string placement);
    Routine ShowRewardAd(std::string placement);

protected:
    virtual Routine StartAutoLoadingEnumerator(AdUnit* unit);

private:
    void StartAutoLoading(AdUnit& unit);
    void AirfluxOnShowAd(const std::string& placement);
    void AirfluxDefaultCallback();

    BannerAdUnit _bannerAd;
    FullScreenAdUnit _interstitialAd;
    FullScreenAdUnit _rewardedAd;
};

} // namespace ExQiv::Advertisement::Strategies

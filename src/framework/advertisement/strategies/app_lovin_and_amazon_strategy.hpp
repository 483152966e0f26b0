#pragma once

#include "framework/advertisement/strategies/app_lovin_strategy.hpp"

namespace ExQiv::Advertisement::Strategies {

/// Asks the bidding network for one bid a format, and hands its answer to the mediation before that format's
/// first load.
class AppLovinAndAmazonStrategy final : public AppLovinStrategy {
public:
    AppLovinAndAmazonStrategy(const PlatformSpecificAdsIds& applovinAdsIds,
                              const PlatformSpecificAdsIds& amazonAdsIds, BannerOptions bannerOptions,
                              AdEvents& events);

private:
    Routine StartAutoLoadingEnumerator(AdUnit* unit) override;

    AdsIds _amazonAdsIds;
};

} // namespace ExQiv::Advertisement::Strategies

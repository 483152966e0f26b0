#pragma once

#include "framework/advertisement/ad_events.hpp"
#include "framework/advertisement/media_sources/media_source_ad.hpp"
#include "framework/advertisement/strategies/ads_ids.hpp"
#include "framework/advertisement/strategies/banner_options.hpp"

#include <optional>

namespace ExQiv::Advertisement::Strategies {
class AppLovinStrategy;
}

/// The one way to ads: what `Banner`, `Interstitial` and `Rewarded` have in common. Main thread only.
/// In a program that never starts the ads, nothing is ever loaded.
namespace ExQiv::Advertisement::Advertising {

/// For the start-up step. With `amazonAdsIds` the bidding network is asked before the mediation.
void SetStrategy(const PlatformSpecificAdsIds& applovinAdsIds, BannerOptions bannerOptions,
                 const std::optional<PlatformSpecificAdsIds>& amazonAdsIds = {});
/// For the three facades.
Strategies::AppLovinStrategy& Strategy();

/// For the start-up step, once the mediation has started.
void StartLoadingAds();
bool IsInitialized();

/// Raised on the main thread for every paid impression of any format.
AdInfoEvent& AdRevenuePaid();

/// The highest level number, from 1, that the player has reached. It is saved and never falls.
int CurrentLevelIndex();
void SetCurrentLevelIndex(int levelIndex);

/// None until attribution has answered.
const std::optional<MediaSourceAd>& MediaSource();
/// Takes away a banner that the new rule forbids.
void SetMediaSourceParameters(const MediaSourceAd& mediaSourceAd);
bool IsMediaSourceAdActive();
/// Empty while no rule is known.
std::string MediaSourceName();
bool IsOfferWallSource();
/// Whether the rule, if there is one, lets the player through `gate`.
bool HasPassed(MediaSourceAd::LevelGate gate);

} // namespace ExQiv::Advertisement::Advertising

#pragma once

#include "framework/io/json_fields.hpp"

#include <string>

namespace ExQiv::Advertisement {

/// The ad rules for the players who came through one acquisition channel. The interval and the level gates
/// apply only while `isActive`.
struct MediaSourceAd {
    std::string mediaSourceName = "default";
    bool isActive = false;
    int interstitialAdsInterval = -1;
    int firstInterstitialLevel = -1;
    int firstBannerLevel = -1;
    int firstGadsmeLevel = -1;

    /// One of the three first levels.
    using LevelGate = int MediaSourceAd::*;
    bool Allows(LevelGate gate, int levelNumber) const { return !isActive || levelNumber >= this->*gate; }

    /// Players who came through the offer wall get neither banners nor interstitials, active or not.
    bool IsOfferWallSource() const { return mediaSourceName == "freecash"; }

    void Describe(JsonFields& field);
    /// As JSON.
    std::string ToString() const;
};

/// Logs that `receiver` now follows `rule`.
void LogMediaSourceParameters(const char* receiver, const MediaSourceAd& rule);

} // namespace ExQiv::Advertisement

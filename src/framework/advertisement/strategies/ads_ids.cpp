/*
 * Reads the ad unit ids of a network from the settings and looks them up by format.
 */
#include "framework/advertisement/strategies/ads_ids.hpp"

#include "engine/assets/json_reader.hpp"

namespace ExQiv::Advertisement {

using Services::AdFormat;

// Whatever is neither banner nor interstitial gets the rewarded id. The reference points into this
// object and lasts no longer than it does.
const std::string& AdsIds::Of(AdFormat format) const {
    if (format == AdFormat::Banner) {
        return bannerID;
    }
    return format == AdFormat::Interstitial ? interstitialID : rewardedID;
}

AdsIds AdsIds::Read(const Engine::JsonReader& json) {
    return {json.Get<std::string>("banner"), json.Get<std::string>("interstitial"),
            json.Get<std::string>("rewarded")};
}

// Both platforms are read on either one; the choice is made later, in Current.
PlatformSpecificAdsIds PlatformSpecificAdsIds::Read(const Engine::JsonReader& json) {
    return {json.Get<AdsIds>("android"), json.Get<AdsIds>("ios")};
}

} // namespace ExQiv::Advertisement

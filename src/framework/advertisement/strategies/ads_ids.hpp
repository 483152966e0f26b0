#pragma once

#include "services/mediation/ad_info.hpp"

#include <string>

namespace Engine {
class JsonReader;
}

namespace ExQiv::Advertisement {

/// The ad units of one network on one platform. A blank one means that its format is not used.
struct AdsIds {
    std::string bannerID;
    std::string interstitialID;
    std::string rewardedID;

    const std::string& Of(Services::AdFormat format) const;
    static AdsIds Read(const Engine::JsonReader& json);
};

struct PlatformSpecificAdsIds {
    AdsIds androidAdsIds;
    AdsIds iosAdsIds;

    /// Those of the running platform.
    const AdsIds& Current() const { return IsIos ? iosAdsIds : androidAdsIds; }
    static PlatformSpecificAdsIds Read(const Engine::JsonReader& json);

#ifdef __APPLE__
    static constexpr bool IsIos = true;
#else
    static constexpr bool IsIos = false;
#endif
};

} // namespace ExQiv::Advertisement

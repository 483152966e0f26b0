#pragma once

#include "framework/io/json_fields.hpp"

#include <string>
#include <vector>

/// The remote settings of the in-game ads. A name that the JSON lacks leaves the default.
namespace ExQiv::Advertisement::Gadsme::Remotes {

namespace GadsmeKeys {
inline constexpr const char* GadsmeGlobalConfig = "exqiv_core_gadsme_global_config";
inline constexpr const char* VisualAdsConfig = "exqiv_core_gadsme_visual_ads_config";
inline constexpr const char* InterstitialAudioAdsConfig = "exqiv_core_gadsme_interstitial_audio_ads_config";
inline constexpr const char* RewardedAudioAdsConfig = "exqiv_core_gadsme_rewarded_audio_ads_config";
} // namespace GadsmeKeys

struct GadsmeGlobalConfig {
    bool active = true;
    int maxConcurrentRequests = 3;
    int maxActiveAdContent = 10;
    float videoAdsVolume = 1;

    void Describe(JsonFields& field);
};

struct AdObjectConfigBase {
    std::string adObjectIdentifier;
    bool propActive = false;
    bool placementActive = false;
    bool placementClickInteraction = false;

    void Describe(JsonFields& field);
};

struct VisualAdConfig : AdObjectConfigBase {
    int placementAdChannel = 0;
    bool placementFallbackTextureVisibleWhenLoading = false;

    void Describe(JsonFields& field);
};

struct AudioAdConfig : AdObjectConfigBase {
    bool placementSkippability = false;
    /// Whether the prop also shows while nothing plays.
    bool isPropActiveInCalm = false;
    bool playOnlyIfLoaded = false;

    void Describe(JsonFields& field);
};

struct InterstitialAudioAdConfig : AudioAdConfig {
    /// Seconds that must have passed since the last ad of each of the four kinds.
    float gadsmeAudioInterstitialAdInterval = 0;
    float gadsmeAudioRewardedAdInterval = 0;
    float interstitialAdInterval = 0;
    float rewardedAdInterval = 0;
    std::vector<std::string> triggers;

    void Describe(JsonFields& field);
};

struct RewardedAudioAdConfig : AudioAdConfig {};

} // namespace ExQiv::Advertisement::Gadsme::Remotes

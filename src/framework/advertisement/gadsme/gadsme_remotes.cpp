/*
 * Binds each setting to its JSON name, for reading remote values and for writing the shipped
 * defaults alike. A derived config describes its base first, so the fields of all levels lie side
 * by side in one flat JSON object.
 */
#include "framework/advertisement/gadsme/gadsme_remotes.hpp"

namespace ExQiv::Advertisement::Gadsme::Remotes {

// These names are the contract with the remote values. If one is changed here alone, the old name
// is no longer matched and the setting silently keeps its default.
void GadsmeGlobalConfig::Describe(JsonFields& field) {
    field("Active", active);
    field("MaxConcurrentRequests", maxConcurrentRequests);
    field("MaxActiveAdContent", maxActiveAdContent);
    field("VideoAdsVolume", videoAdsVolume);
}

void AdObjectConfigBase::Describe(JsonFields& field) {
    field("AdObjectIdentifier", adObjectIdentifier);
    field("PropActive", propActive);
    field("PlacementActive", placementActive);
    field("PlacementClickInteraction", placementClickInteraction);
}

void VisualAdConfig::Describe(JsonFields& field) {
    AdObjectConfigBase::Describe(field);
    field("PlacementAdChannel", placementAdChannel);
    field("PlacementFallbackTextureVisibleWhenLoading", placementFallbackTextureVisibleWhenLoading);
}

void AudioAdConfig::Describe(JsonFields& field) {
    AdObjectConfigBase::Describe(field);
    field("PlacementSkippability", placementSkippability);
    field("IsPropActiveInCalm", isPropActiveInCalm);
    field("PlayOnlyIfLoaded", playOnlyIfLoaded);
}

void InterstitialAudioAdConfig::Describe(JsonFields& field) {
    AudioAdConfig::Describe(field);
    field("GadsmeAudioInterstitialAdInterval", gadsmeAudioInterstitialAdInterval);
    field("GadsmeAudioRewardedAdInterval", gadsmeAudioRewardedAdInterval);
    field("InterstitialAdInterval", interstitialAdInterval);
    field("RewardedAdInterval", rewardedAdInterval);
    // Left out, this stays empty, and the ad then answers no trigger.
    field("Triggers", triggers);
}

} // namespace ExQiv::Advertisement::Gadsme::Remotes

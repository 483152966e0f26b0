/*
 * Turns the ads asset into four JSON texts once, at construction, and serves them as the defaults
 * of the four remote keys. The copy methods put the same stored strings on the clipboard, so what
 * is copied is exactly what GetConfigs returns.
 */
#include "framework/advertisement/gadsme/gadsme_calculatable_config.hpp"

#include "engine/host/app.hpp"

namespace ExQiv::Parameterization::ScriptableObjects::Initialization {
namespace {

using namespace Advertisement::Gadsme::Remotes;

/// Through `T`, so that a mistake in the asset is named at once.
template <class T>
std::string CheckedText(const Engine::JsonReader& json) {
    // The text is written anew from the parsed object instead of being cut out of the asset. A
    // setting that the asset leaves out therefore appears in the text with the default from its
    // struct.
    return IO::Serialize(IO::ReadJson<T>(json));
}

void Copy(const std::string& text) {
    Engine::App::Current().GetHost().SetClipboard(text);
}

} // namespace

GadsmeCalculatableConfig::GadsmeCalculatableConfig(const Engine::JsonReader& json)
    : _globalConfig(CheckedText<GadsmeGlobalConfig>(json["global"])),
      _visualAdsConfigs(CheckedText<std::vector<VisualAdConfig>>(json["visual_ads"])),
      _interstitialsAudioAdsConfigs(
          CheckedText<std::vector<InterstitialAudioAdConfig>>(json["interstitial_audio_ads"])),
      _rewardedAudioAdsConfigs(CheckedText<std::vector<RewardedAudioAdConfig>>(json["rewarded_audio_ads"])) {}

Services::TextParameters GadsmeCalculatableConfig::GetConfigs() const {
    // Each text must stay under the key whose type it was checked against, because GadsmeService
    // reads that key back as the same type.
    return {{GadsmeKeys::GadsmeGlobalConfig, _globalConfig},
            {GadsmeKeys::VisualAdsConfig, _visualAdsConfigs},
            {GadsmeKeys::InterstitialAudioAdsConfig, _interstitialsAudioAdsConfigs},
            {GadsmeKeys::RewardedAudioAdsConfig, _rewardedAudioAdsConfigs}};
}

void GadsmeCalculatableConfig::CopyGlobalConfigToJson() const {
    Copy(_globalConfig);
}

void GadsmeCalculatableConfig::CopyVisualAdsConfigsToJson() const {
    Copy(_visualAdsConfigs);
}

void GadsmeCalculatableConfig::CopyInterstitialAudioAdsConfigsToJson() const {
    Copy(_interstitialsAudioAdsConfigs);
}

void GadsmeCalculatableConfig::CopyRewardedAudioAdsConfigsToJson() const {
    Copy(_rewardedAudioAdsConfigs);
}

} // namespace ExQiv::Parameterization::ScriptableObjects::Initialization

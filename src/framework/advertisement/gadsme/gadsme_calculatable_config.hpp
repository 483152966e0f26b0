#pragma once

#include "framework/advertisement/gadsme/gadsme_remotes.hpp"
#include "framework/parameterization/configs_group.hpp"

namespace ExQiv::Parameterization::ScriptableObjects::Initialization {

/// The shipped settings of the in-game ads, as the defaults of their four remote keys.
class GadsmeCalculatableConfig final : public CalculatableConfigsScriptableObject {
public:
    static constexpr const char* Asset = "ads/in_game_ads.json";

    explicit GadsmeCalculatableConfig(const Engine::JsonReader& json);

    Services::TextParameters GetConfigs() const override;

    // To the clipboard, for whoever edits the remote values.
    void CopyGlobalConfigToJson() const;
    void CopyVisualAdsConfigsToJson() const;
    void CopyInterstitialAudioAdsConfigsToJson() const;
    void CopyRewardedAudioAdsConfigsToJson() const;

private:
    std::string _globalConfig;
    std::string _visualAdsConfigs;
    std::string _interstitialsAudioAdsConfigs;
    std::string _rewardedAudioAdsConfigs;
};

} // namespace ExQiv::Parameterization::ScriptableObjects::Initialization

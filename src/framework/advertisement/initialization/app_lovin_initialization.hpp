#pragma once

#include "framework/advertisement/strategies/ads_ids.hpp"
#include "framework/advertisement/strategies/banner_options.hpp"
#include "framework/core/initializable_step.hpp"
#include "services/bidding/bidding_client.hpp"
#include "services/mediation/mediation_client.hpp"
#include "engine/assets/json_reader.hpp"

namespace ExQiv::Advertisement::ScriptableObjects::Initialization {

/// Asks the mediation to start, and ends without waiting for it; ads begin to load when it has. It needs the
/// save file, the remote configuration and the player's answer on consent.
class AppLovinInitialization final : public Core::InitializableStep {
public:
    explicit AppLovinInitialization(const Engine::JsonReader& settings);

    Routine InitializeEnumerator() override;

private:
    struct Bidding {
        Services::BiddingSettings settings;
        PlatformSpecificAdsIds adsIds;
    };

    void InitializeAmazonAds() const;
    void TryToLoadAds() const;

    Services::MediationSettings _mediationSettings;
    BannerOptions _bannerOptions;
    std::string _maximizeEventInterstitialPlacement;
    bool _setAppID;
    PlatformSpecificAdsIds _applovinSpecificAdsIds;
    /// None unless the bidding network is connected.
    std::optional<Bidding> _amazon;
};

} // namespace ExQiv::Advertisement::ScriptableObjects::Initialization

#pragma once

#include "services/in_game_ads/ad_placement.hpp"

#include <functional>

namespace Engine {
class Camera;
class EventSystem;
} // namespace Engine

namespace Services {

struct InGameAdsSettings {
    bool gdprApplies = true;
    bool hasUserConsent = false;
    int maxConcurrentRequests = 0;
    int maxActiveAdContent = 0;
    float videoAdsVolume = 1;
    /// How far the "Ad" mark floats above an ad's surface, in the placement's units.
    float watermarkOffset = 0;
};

struct ImpressionData {
    PlacementFormat format;
    std::string placementId;
    std::string currency;
    double netRevenue = 0;
    std::string lineItemType;
    std::string countryCode;
};

/// Ads inside the game's scene: pictures and videos on surfaces, and audio ads. Its events are raised on the
/// main thread.
class IInGameAdsClient {
public:
    virtual ~IInGameAdsClient() = default;

    /// Until then no placement is filled.
    virtual void Start(const InGameAdsSettings& settings) = 0;
    /// By these two it judges whether a placement is on screen and free of the UI.
    virtual void SetCamera(Engine::Camera& camera) = 0;
    virtual void SetEventSystem(Engine::EventSystem& eventSystem) = 0;

    /// Fills a placement that has been enabled, until it is disabled.
    virtual void Serve(AdPlacement& placement) = 0;
    virtual void Interact(AdPlacement& placement) = 0;

    virtual void PreloadAudioAd(bool isRewarded) = 0;
    virtual void StartAudioAd() = 0;
    virtual void StartRewardedAudioAd(std::function<void(bool isEarned)> onResult) = 0;
    virtual void StopAudioAd() = 0;

    Event<ImpressionData> Impression;
    Event<AdPlacement> PlacementLoaded;
    Event<AdPlacement> PlacementLoadFailed;
    /// On screen.
    Event<AdPlacement> PlacementVisible;
    /// On screen for long enough to count.
    Event<AdPlacement> PlacementViewable;
    Event<AdPlacement> PlacementClicked;

    /// The flag tells whether the ad is a rewarded one.
    Event<bool> AudioAdReady;
    Event<bool> AudioAdPlaying;
    Event<bool> AudioAdFinished;
};

} // namespace Services

#pragma once

#include "services/mediation/ad_info.hpp"
#include "services/mediation/banner_position.hpp"
#include "engine/core/color.hpp"
#include "engine/core/event.hpp"

#include <optional>

namespace Services {

struct MediationSettings {
    std::string accountKey;
    bool isCreativeDebuggerEnabled = false;
    bool useVerboseLogging = false;
};

/// What the mediation reports once it has started, or has failed to.
struct MediationConfiguration {
    bool isSuccessfullyInitialized = false;
    bool isTestModeEnabled = false;
    std::string countryCode;
    std::string consentFlowUserGeography;
};

/// What happens to the ads of one format. Each event names the ad unit first, and all but `RevenuePaid`
/// are raised on the main thread.
struct AdCallbacks {
    Event<std::string, AdInfo> Loaded;
    Event<std::string, AdError> LoadFailed;
    Event<std::string, AdInfo> Clicked;
    /// Raised on any thread, so subscribe before the first ad loads and stay subscribed.
    Event<std::string, AdInfo> RevenuePaid;

    /// Banners only.
    Event<std::string, AdInfo> Collapsed;
    Event<std::string, AdInfo> Expanded;

    /// Full-screen ads only.
    Event<std::string, AdInfo> Displayed;
    Event<std::string, AdError, AdInfo> DisplayFailed;
    Event<std::string, AdInfo> Hidden;
    Event<std::string, AdReward, AdInfo> ReceivedReward;
};

/// The ad mediation: it finds banners, interstitials and rewarded videos among the ad networks and shows
/// them. It never answers inside a call.
class IMediationClient {
public:
    virtual ~IMediationClient() = default;

    virtual void Configure(const MediationSettings& settings) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void Initialize() = 0;
    /// None until the start that `Initialize` began has ended.
    virtual std::optional<MediationConfiguration> Configuration() const = 0;

    virtual AdCallbacks& Callbacks(AdFormat format) = 0;
    /// Something for a network's adapter that goes with the ad unit's next request.
    virtual void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                        const std::string& value) = 0;

    virtual void LoadFullScreenAd(AdFormat format, const std::string& adUnitId) = 0;
    /// The ad takes the app's focus for as long as it is on screen.
    virtual void ShowFullScreenAd(AdFormat format, const std::string& adUnitId,
                                  const std::string& placement) = 0;

    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    /// From now on the banner loads and refreshes by itself, hidden until `ShowBanner`.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void UpdateBannerPosition(const std::string& adUnitId, BannerPosition position) = 0;
    /// In points, of which each is `ScreenDensity` pixels.
    virtual Engine::Area BannerLayout(const std::string& adUnitId) const = 0;

    virtual float ScreenDensity() const = 0;
    virtual bool IsTablet() const = 0;

    /// The mediation's own screens for developers: how it is set up, and the ads that it showed last.
    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;
};

} // namespace Services

/*
 * Keeps the state that the ad routines share between frames: a slot for each format, two counters
 * that put full-screen ads in a queue, and one banner. The setters for the settings, the user and
 * the consent only store their values, so they must run before Initialize for its log entry to
 * hold them. The routines report back through the callbacks of the slot, and impressions also go
 * to the statistics and the courier.
 */
#pragma once

#include "services/local/ads/ad_statistics.hpp"
#include "services/local/ads/full_screen_ad.hpp"
#include "services/local/local_settings.hpp"
#include "services/mediation/mediation_client.hpp"
#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"

#include <map>

namespace Engine {
class GameObject;
}

namespace Services::Local {

class BannerStrip;
class RevenueCourier;

/// A mediation with one network, which advertises our own levels. "ads" in services.json makes it fail.
/// Full-screen ads that are asked for together follow one another.
class LocalMediationClient final : public IMediationClient, public Engine::Owner {
public:
    explicit LocalMediationClient(AdsAnswer answer) : _answer(answer) {}

    void Configure(const MediationSettings& settings) override { _settings = settings; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetHasUserConsent(bool hasConsent) override { _hasUserConsent = hasConsent; }
    void Initialize() override;
    std::optional<MediationConfiguration> Configuration() const override { return _configuration; }

    // Creates the slot on first use, so a caller can subscribe before anything is loaded. No slot
    // is ever erased, so the reference stays good for as long as the client lives.
    AdCallbacks& Callbacks(AdFormat format) override { return _slots[format].callbacks; }
    void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                const std::string& value) override;

    void LoadFullScreenAd(AdFormat format, const std::string& adUnitId) override;
    void ShowFullScreenAd(AdFormat format, const std::string& adUnitId,
                          const std::string& placement) override;

    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string&, Color color) override { _bannerColor = color; }
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void UpdateBannerPosition(const std::string& adUnitId, BannerPosition position) override;
    Engine::Area BannerLayout(const std::string& adUnitId) const override;

    float ScreenDensity() const override;
    bool IsTablet() const override;

    void ShowMediationDebugger() override;
    void ShowCreativeDebugger() override;

private:
    // Load sets the flag and Show clears it. The banner's routine only reads it, so it stays set
    // after the first good load.
    struct Slot {
        AdCallbacks callbacks;
        bool isLoaded = false;
    };

    // The routines take their text and AdInfo by value, because they go on after the call that
    // started them has returned and a reference could dangle.
    Routine Load(AdFormat format, std::string adUnitId);
    Routine Show(AdFormat format, AdInfo info);
    Routine Play(AdFormat format, AdInfo info);
    Routine RefreshBanner(std::string adUnitId);
    void PayRevenue(AdFormat format, const AdInfo& info);
    Report MediationReport() const;

    AdsAnswer _answer;
    MediationSettings _settings;
    std::string _userId;
    bool _hasUserConsent = false;
    std::optional<MediationConfiguration> _configuration;
    std::map<AdFormat, Slot> _slots;
    AdStatistics _statistics;

    /// Its object holds the ads on screen.
    Ref<RevenueCourier> _courier;
    // Empty until CreateBanner. Hiding the banner only deactivates its object, so the refresh
    // routine keeps a strip to wait on.
    Ref<BannerStrip> _banner;
    /// Held from the loading of a full-screen ad, so that showing it finds the pictures ready.
    FullScreenAd::Art _comingArt;
    Color _bannerColor;
    float _bannerRefreshSeconds = 30;
    // Gives each full-screen ad its turn. It is never less than the closed count, and the
    // difference is the number of ads that are playing or waiting.
    int _fullScreenAdsAskedFor = 0;
    // Names the turn that may play now, and also picks the pictures of the coming ad.
    int _fullScreenAdsClosed = 0;
};

} // namespace Services::Local

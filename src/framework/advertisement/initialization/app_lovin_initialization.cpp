/*
 * Starts the AppLovin mediation from a JSON asset, with Amazon bidding as an optional extra. The
 * constructor only reads settings; InitializeEnumerator then sets up bidding, configures the
 * mediation, passes on user id and consent, chooses the ad strategy and starts the SDK. Loading
 * begins later, in TryToLoadAds, once the mediation reports its configuration. The order matters,
 * since the SDK should know the consent and the strategy should be in place before the start.
 */
#include "framework/advertisement/initialization/app_lovin_initialization.hpp"

#include "framework/advertisement/ad_log.hpp"
#include "framework/advertisement/advertising.hpp"
#include "framework/advertisement/full_screen/maximize_event_tracker.hpp"
#include "framework/consents/user_consents.hpp"
#include "framework/core/delayed_action.hpp"
#include "framework/core/request_app_id.hpp"
#include "services/services.hpp"
#include "engine/core/bool_text.hpp"
#include "engine/host/app.hpp"

namespace ExQiv::Advertisement::ScriptableObjects::Initialization {
namespace {

using namespace Services;
using Engine::JsonReader;

IMediationClient& Mediation() {
    return Get<IMediationClient>();
}

MediationSettings ReadMediationSettings(const JsonReader& json) {
    return {json.Get<std::string>("sdk_key"),
            json.Get<bool>("creative_debugger") && Engine::App::Current().Settings().isDebugBuild,
            json.Get<bool>("verbose_logging")};
}

BannerOptions ReadBannerOptions(const JsonReader& json) {
    // The names must be listed in the order of the BannerPosition values.
    return {json["position"].AsEnum<BannerPosition>({"top_center", "bottom_center"}),
            json.Get<Color>("background_color")};
}

BiddingSettings ReadBiddingSettings(const JsonReader& json) {
    // The app id is stored per platform, under "ios" or "android". Geolocation may be missing from
    // the asset and then counts as on.
    return {json["app_id"].Get<std::string>(PlatformSpecificAdsIds::IsIos ? "ios" : "android"),
            json.Get<bool>("logging"), json.Get<bool>("testing"), json.Get("geolocation", true)};
}

} // namespace

AppLovinInitialization::AppLovinInitialization(const JsonReader& settings)
    : _mediationSettings(ReadMediationSettings(settings)),
      _bannerOptions(ReadBannerOptions(settings["banner"])),
      _maximizeEventInterstitialPlacement(settings.Get<std::string>("maximize_event_placement")),
      _setAppID(settings.Get<bool>("set_app_id")),
      _applovinSpecificAdsIds(settings.Get<PlatformSpecificAdsIds>("ad_units")) {
    // With "connect" off, neither the app id nor the slots are read and _amazon stays empty. That
    // later skips the bidding start and hands the strategy no bidding ids.
    if (const JsonReader bidding = settings["bidding"]; bidding.Get<bool>("connect")) {
        _amazon = {ReadBiddingSettings(bidding), bidding.Get<PlatformSpecificAdsIds>("slots")};
    }
}

Routine AppLovinInitialization::InitializeEnumerator() {
    if (_amazon) {
        InitializeAmazonAds();
    }
    Mediation().Configure(_mediationSettings);
    if (_setAppID) {
        // The routine pauses here until the request is done, so the steps below, the SDK start
        // included, come after it.
        co_await Core::RequestAppID("AppLovinInitialization",
                                    [](const std::string& id) { Mediation().SetUserId(id); });
    }
    // Read only now, after the possible wait, so a consent given in the meantime is the one passed
    // on.
    Mediation().SetHasUserConsent(UserConsents::HasUserConsent());
    co_await NextFrame();

    Advertising::SetStrategy(_applovinSpecificAdsIds, _bannerOptions,
                             _amazon ? std::optional(_amazon->adsIds) : std::nullopt);
    Mediation().Initialize();
    // The routine does not wait for this. It may end, with the line below logged, long before the
    // SDK has answered, which is why that line says only "started".
    DelayedAction::Until(
        *this, [] { return Mediation().Configuration().has_value(); }, [this] { TryToLoadAds(); });
    Log::Info(LogModule, "AppLovin initialization started.");
}

void AppLovinInitialization::InitializeAmazonAds() const {
    Get<IBiddingClient>().Initialize(_amazon->settings);
    Log::Info(LogModule, "Amazon Ads was initialized.");
}

void AppLovinInitialization::TryToLoadAds() const {
    // Reading the optional without a check relies on the condition in InitializeEnumerator, which
    // lets this run only when a configuration exists.
    const MediationConfiguration configuration = *Mediation().Configuration();
    if (configuration.isSuccessfullyInitialized) {
        // The tracker is set up before loading starts, so it is already there when the first ads
        // arrive, and it has to outlive scene changes. After a failed start neither happens, and
        // only the log below tells of it.
        GameObject& tracker = GameObject::Create("MaximizeEventTracker");
        tracker.KeepAcrossScenes();
        tracker.Add<MaximizeEventTracker>(_maximizeEventInterstitialPlacement);
        Advertising::StartLoadingAds();
    }
    Log::Info(LogModule, fmt::format("AppLovin was {}initialized.\nIsTestModeEnabled: {}\nCountryCode: {}\n"
                                     "ConsentFlowUserGeography: {}",
                                     configuration.isSuccessfullyInitialized ? "" : "not ",
                                     Engine::BoolText(configuration.isTestModeEnabled),
                                     configuration.countryCode, configuration.consentFlowUserGeography));
}

} // namespace ExQiv::Advertisement::ScriptableObjects::Initialization

/*
 * Acts as an ad mediation that logs its calls, waits a few frames and then raises the callbacks of
 * the ad's format, with an outcome that _answer decides. A full-screen ad passes through Load,
 * which sets the slot's flag, then Show, which takes the flag and waits for its turn, then Play,
 * which puts it on screen and pays for it. The banner uses the same Load from a routine that never
 * ends. Initialize must come before an ad is shown or a banner is created, as both need the
 * courier's object.
 */
#include "services/local/ads/local_mediation_client.hpp"

#include "services/local/ads/banner_strip.hpp"
#include "services/local/ads/revenue_courier.hpp"
#include "services/local/answer_later.hpp"
#include "services/local/event_log.hpp"
#include "engine/core/bool_text.hpp"
#include "engine/host/app.hpp"

namespace Services::Local {
namespace {

using Engine::App;

constexpr float UiUnitsPerPoint = 3;
constexpr int PicturesPerBanner = 3;
/// A request that finds no ad has waited for every network.
constexpr float NoFillSeconds = 1;

void Record(const char* name, const Json& parameters = Json::object()) {
    EventLog::WriteJson("mediation", name, parameters);
}

AdInfo MakeAdInfo(AdFormat format, const std::string& adUnitId, const std::string& placement = {}) {
    // The format's number is the index, so the prices follow the order of AdFormat. A format
    // beyond the third makes at() throw until it has a price here.
    const double revenue = std::array{0.0004, 0.012, 0.025}.at(static_cast<std::size_t>(format));
    return {adUnitId, FormatCode(format), "house", placement, revenue};
}

} // namespace

void LocalMediationClient::Initialize() {
    Record("initialize", {{"user_id", _userId},
                          {"has_consent", _hasUserConsent},
                          {"creative_debugger", _settings.isCreativeDebuggerEnabled},
                          {"verbose_logging", _settings.useVerboseLogging}});
    // This object is made at once, while the configuration stays empty until the answer below has
    // run. Full-screen ads and the banner are built on it, so it has to outlast a change of scene.
    GameObject& root = GameObject::Create("mediation");
    root.KeepAcrossScenes();
    _courier = root.Add<RevenueCourier>();
    AnswerLater(*this, [this] {
        // Only SdkError reports a failed start. NoFill and DisplayError start well and show
        // themselves later, in Load and in Show.
        _configuration = {.isSuccessfullyInitialized = _answer != AdsAnswer::SdkError,
                          .isTestModeEnabled = true,
                          .countryCode = "ZZ",
                          .consentFlowUserGeography = "Unknown"};
    });
}

void LocalMediationClient::SetLocalExtraParameter(AdFormat format, const std::string&, const std::string& key,
                                                  const std::string& value) {
    Record("local_extra_parameter", {{"format", FormatCode(format)}, {key, value}});
}

void LocalMediationClient::LoadFullScreenAd(AdFormat format, const std::string& adUnitId) {
    // The count of closed ads picks the pictures, and Play asks with the same count. The first ad
    // loads and plays with 0, the next with 1, so the pictures match as long as no other ad closes
    // in between.
    _comingArt = FullScreenAd::Art::Load(_fullScreenAdsClosed);
    StartRoutine(*this, Load(format, adUnitId));
}

// Serves full-screen ads and banners alike. DisplayError counts as a good load here, since that
// failure belongs to Show. When there is no fill, the slot's flag is left as it was.
Routine LocalMediationClient::Load(AdFormat format, std::string adUnitId) {
    Record("load", {{"format", FormatCode(format)}});
    _statistics.CountRequest(format);
    co_await Latency();
    if (_answer == AdsAnswer::NoFill) {
        co_await WaitForSeconds(NoFillSeconds, true);
        const AdError error{204, "No network has an ad to show."};
        _statistics.CountFailure(format, error);
        Callbacks(format).LoadFailed.Raise(adUnitId, error);
    } else {
        // Set before the callback, so that a handler which shows the ad straight away finds it
        // loaded.
        _slots[format].isLoaded = true;
        Callbacks(format).Loaded.Raise(adUnitId, MakeAdInfo(format, adUnitId));
    }
}

void LocalMediationClient::ShowFullScreenAd(AdFormat format, const std::string& adUnitId,
                                            const std::string& placement) {
    Record("show", {{"format", FormatCode(format)}, {"placement", placement}});
    StartRoutine(*this, Show(format, MakeAdInfo(format, adUnitId, placement)));
}

Routine LocalMediationClient::Show(AdFormat format, AdInfo info) {
    // Takes the flag as well as reading it, so one load pays for one show. A second show without a
    // new load gets false and ends in DisplayFailed.
    const bool wasLoaded = std::exchange(_slots[format].isLoaded, false);
    co_await Latency();
    if (!wasLoaded || _answer == AdsAnswer::DisplayError) {
        const AdError error{500, "The ad could not be displayed."};
        _statistics.CountFailure(format, error);
        Callbacks(format).DisplayFailed.Raise(info.adUnitIdentifier, error, info);
        co_return;
    }

    // Failed shows have returned before this point and take no turn, so no later ad waits for
    // them. Two ads asked for together draw 0 and 1: the first goes ahead while the closed count
    // is 0, the second when the first has raised it to 1.
    const int turn = _fullScreenAdsAskedFor++;
    co_await WaitUntil([=, this] { return _fullScreenAdsClosed == turn; });
    App::Current().SetFocus(false);
    co_await Play(format, info);
    // Focus comes back only when no other ad is waiting. With two asked for, the first close gives
    // 1 against 2 and the app stays unfocused; the second gives 2 against 2 and restores it.
    if (++_fullScreenAdsClosed == _fullScreenAdsAskedFor) {
        App::Current().SetFocus(true);
    }
    Callbacks(format).Hidden.Raise(info.adUnitIdentifier, info);
}

Routine LocalMediationClient::Play(AdFormat format, AdInfo info) {
    const bool isRewarded = format == AdFormat::Rewarded;
    // This reference is held across the waits below and by the click handler. That works because a
    // std::map does not move its entries when others are added.
    AdCallbacks& callbacks = Callbacks(format);
    const Ref<FullScreenAd> ad =
        MakeFullScreenAd(_courier->Object(), isRewarded, FullScreenAd::Art::Load(_fullScreenAdsClosed));
    ad->Clicked.Subscribe(*this,
                          [&callbacks, info] { callbacks.Clicked.Raise(info.adUnitIdentifier, info); });
    callbacks.Displayed.Raise(info.adUnitIdentifier, info);
    PayRevenue(format, info);

    co_await WaitUntil([ad] { return ad->IsClosed(); });
    // An ad that is closed before HasPlayed turns true earns no reward. The reward is raised here,
    // ahead of the Hidden callback that Show raises after Play.
    if (isRewarded && ad->HasPlayed()) {
        callbacks.ReceivedReward.Raise(info.adUnitIdentifier, {"reward", 1}, info);
    }
    ad->Object().Destroy();
}

// Counts the impression at once, but leaves the callback to the courier, which runs it on another
// thread. Handlers of RevenuePaid must therefore not count on being called on the main thread. The
// closure has its own copy of info, as the caller's may be gone by then.
void LocalMediationClient::PayRevenue(AdFormat format, const AdInfo& info) {
    _statistics.CountImpression(format, info);
    _courier->Send(
        [&paid = Callbacks(format).RevenuePaid, info] { paid.Raise(info.adUnitIdentifier, info); });
}

void LocalMediationClient::SetBannerExtraParameter(const std::string&, const std::string& key,
                                                   const std::string& value) {
    Record("banner_extra_parameter", {{key, value}});
    if (key == "ad_refresh_seconds") {
        // Text that does not start with a number parses as 0 and becomes 1, as does "0.5", while
        // "45" stays 45. The lower bound keeps the refresh routine from loading without a pause. A
        // new value counts from the next wait.
        _bannerRefreshSeconds = std::max(1.0f, std::strtof(value.c_str(), nullptr));
    }
}

// The background colour is read here and nowhere else, so it has to be set beforehand.
void LocalMediationClient::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    _banner = MakeBannerStrip(_courier->Object(), _bannerColor);
    _banner->SetPosition(position);
    _banner->Clicked().Subscribe(*this, [this, adUnitId] {
        Callbacks(AdFormat::Banner).Clicked.Raise(adUnitId, MakeAdInfo(AdFormat::Banner, adUnitId));
    });
    StartRoutine(*this, RefreshBanner(adUnitId));
}

// Loads, shows and pays for one set of pictures after another, starting at picture 0, then 3, then
// 6. A failed load shows nothing and is tried again after the refresh time. The wait begins only
// once the banner has been seen, so a hidden banner holds up the next load.
Routine LocalMediationClient::RefreshBanner(std::string adUnitId) {
    for (int picture = 0;; picture += PicturesPerBanner) {
        co_await Load(AdFormat::Banner, adUnitId);
        if (_slots[AdFormat::Banner].isLoaded) {
            _banner->ShowPictures(picture);
            // Only a banner that is seen pays, and makes way for the next.
            co_await WaitUntil([this] { return _banner->Object().IsActive(); });
            PayRevenue(AdFormat::Banner, MakeAdInfo(AdFormat::Banner, adUnitId));
        }
        co_await WaitForSeconds(_bannerRefreshSeconds, true);
    }
}

void LocalMediationClient::ShowBanner(const std::string&) {
    Record("show_banner");
    if (_banner) {
        _banner->Object().SetActive(true);
    }
}

void LocalMediationClient::HideBanner(const std::string&) {
    Record("hide_banner");
    if (_banner) {
        _banner->Object().SetActive(false);
    }
}

void LocalMediationClient::UpdateBannerPosition(const std::string&, BannerPosition position) {
    if (_banner) {
        _banner->SetPosition(position);
    }
}

// Turns the strip's pixels into points. With a UiScale of 0.5 the density is 0.5 * 3 = 1.5, so an
// edge at 300 pixels is given as 200. Without a banner it converts a default Area.
Engine::Area LocalMediationClient::BannerLayout(const std::string&) const {
    const Engine::Area pixels = _banner ? _banner->ScreenArea() : Engine::Area();
    return {pixels.min / ScreenDensity(), pixels.max / ScreenDensity()};
}

float LocalMediationClient::ScreenDensity() const {
    return Engine::UiScale() * UiUnitsPerPoint;
}

// Goes by shape and not by size: 1536 by 2048 passes, as 2048 * 0.7 is about 1434, while 1080 by
// 1920 does not reach its 1344.
bool LocalMediationClient::IsTablet() const {
    const Vec2 screen = App::Current().GetHost().ScreenSize();
    return screen.x >= screen.y * 0.7f;
}

void LocalMediationClient::ShowMediationDebugger() {
    ShowReport("Mediation Debugger", [this] { return MediationReport(); });
}

void LocalMediationClient::ShowCreativeDebugger() {
    ShowReport("Creative Debugger", [this] {
        // A section with a heading and no rows serves as a plain message.
        return _settings.isCreativeDebuggerEnabled ? _statistics.RecentAds()
                                                   : Report{{"Switched off in the mediation's settings"}};
    });
}

// Can be asked for before the start has been answered, and then shows the defaults of a
// MediationConfiguration. A format is listed once it has a slot, which its first load or first use
// of Callbacks creates.
Report LocalMediationClient::MediationReport() const {
    const MediationConfiguration configuration = _configuration.value_or(MediationConfiguration());
    Report report{{"Set-up",
                   {{"Started", Engine::BoolText(configuration.isSuccessfullyInitialized)},
                    {"Test mode", Engine::BoolText(configuration.isTestModeEnabled)},
                    {"Country", configuration.countryCode},
                    {"Consent", Engine::BoolText(_hasUserConsent)},
                    {"User", _userId}}}};
    for (const auto& [format, slot] : _slots) {
        report.push_back(_statistics.Summary(format, slot.isLoaded));
    }
    return report;
}

} // namespace Services::Local

/*
 * Creates the banner in the mediation and passes requests to show, hide or move it on to the
 * client. AutoLoadingEnumerator subscribes, configures and creates once, then ends, because there
 * is no reload loop to run here. Show, Hide and UpdatePosition go through RequireId, so without an
 * identifier they log a warning and change nothing. The state flags are updated before the
 * matching event is raised, so a listener that asks the unit sees the new state.
 */
#include "framework/advertisement/strategies/banner_ad_unit.hpp"

#include "framework/advertisement/ad_log.hpp"
#include "framework/parameterization/configs.hpp"
#include "services/mediation/mediation_client.hpp"

namespace ExQiv::Advertisement::Strategies {

using namespace Parameterization;
using namespace Services;

BannerAdUnit::BannerAdUnit(std::string id, BannerOptions options, BannerEvents& events)
    : AdUnit(AdFormat::Banner, std::move(id), events), _options(options), _events(events) {}

Routine BannerAdUnit::AutoLoadingEnumerator() {
    // Subscriptions come before CreateBanner, so that no callback of the first load is missed.
    Listen();
    Callbacks().Collapsed.Subscribe(*this, &BannerAdUnit::OnCollapsed);
    Callbacks().Expanded.Subscribe(*this, &BannerAdUnit::OnExpanded);
    SetCustomRefresh();
    Mediation().SetBannerBackgroundColor(Id(), _options.backgroundColor);
    Mediation().CreateBanner(Id(), _options.position);
    co_return;
}

void BannerAdUnit::SetCustomRefresh() {
    const float seconds = Configs::Read(ConfigsNames::BannerUpdateInterval, &ConfigValue::AsFloat);
    // A zero, negative or nearly zero setting sends no parameter, which leaves the refresh
    // interval to the mediation.
    if (seconds > 0 && !Engine::Approximately(seconds, 0)) {
        Mediation().SetBannerExtraParameter(Id(), "ad_refresh_seconds", fmt::to_string(seconds));
    }
}

// The flag records that the banner was asked for; it does not wait for an ad to have loaded.
void BannerAdUnit::Show() {
    if (RequireId("Banner ad will not be shown.")) {
        Mediation().ShowBanner(Id());
        _isShowed = true;
        _events.Showed.Raise(Id());
    }
}

void BannerAdUnit::Hide() {
    if (RequireId("Banner ad will not be hided.")) {
        Mediation().HideBanner(Id());
        _isShowed = false;
        _events.Hided.Raise(Id());
    }
}

void BannerAdUnit::UpdatePosition(BannerPosition position) {
    if (RequireId("Banner ad position will not be updated.")) {
        Mediation().UpdateBannerPosition(Id(), position);
        _events.PositionChanged.Raise(Id(), position);
    }
}

// Unlike the methods above, this one asks the mediation without checking the identifier first.
Engine::Area BannerAdUnit::Layout() const {
    return Mediation().BannerLayout(Id());
}

bool BannerAdUnit::RequireId(const char* consequence) const {
    if (!HasId()) {
        Log::Warning(LogModule, fmt::format("AppLovin banner ad identifier is empty. {}", consequence));
    }
    return HasId();
}

void BannerAdUnit::OnLoaded(const AdInfo& info) {
    LogInfo(fmt::format("loaded. Banner id: {}. Ad Info: {}", Id(), info.ToString()));
}

void BannerAdUnit::OnLoadFailed(const AdError& error) {
    LogWarning(fmt::format("load failed. Banner id: {}. Error info: {}.", Id(), error.ToString()));
}

// Expansion is tracked only from the mediation's callbacks; Show and Hide leave the flag as it is.
void BannerAdUnit::OnCollapsed(const std::string& id, const AdInfo& info) {
    _isExpanded = false;
    _events.Collapsed.Raise(id, info);
    LogInfo("collapsed: " + id);
}

void BannerAdUnit::OnExpanded(const std::string& id, const AdInfo& info) {
    _isExpanded = true;
    _events.Expanded.Raise(id, info);
    LogInfo("expanded: " + id);
}

} // namespace ExQiv::Advertisement::Strategies

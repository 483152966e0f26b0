/*
 * Shows, hides and measures the banner by passing calls to the current strategy's banner unit, and
 * adds the checks on level and media source. A show can be asked for at once or left to a waiting
 * routine, whose handle is the only state kept here. The unit is looked up on each call, so a
 * changed strategy is picked up without further work.
 */
#include "framework/advertisement/banner.hpp"

#include "framework/advertisement/ad_log.hpp"
#include "framework/advertisement/advertising.hpp"
#include "framework/advertisement/strategies/app_lovin_strategy.hpp"
#include "framework/core/coroutines_owner.hpp"
#include "services/mediation/mediation_client.hpp"
#include "services/services.hpp"

namespace ExQiv::Advertisement::Advertising::Banner {
namespace {

struct State {
    RoutineHandle showWhenLoadedCoroutine;
};

RoutineHandle& Pending() {
    return Engine::Static<State>().showWhenLoadedCoroutine;
}

Strategies::BannerAdUnit& Ad() {
    return Strategy().BannerAd();
}

void LogRefusal() {
    Log::Info(FacadeLogModule, "doesn't show banner, media source - " + MediaSourceName());
}

Routine ShowWhenAllowedAndLoadedEnumerator() {
    // `IsAllowed` is true while no rule is known, so the media source is awaited separately.
    // Otherwise a banner could appear just before a rule that forbids it.
    co_await WaitUntil([] { return IsAllowed() && IsLoaded() && MediaSource(); });
    Log::Info(FacadeLogModule, "show banner coroutine waited");
    // Checked again because the source may have become known during the wait, after
    // `ShowWhenAllowedAndLoaded` made its own check.
    if (!IsOfferWallSource()) {
        Ad().Show();
    }
}

} // namespace

bool IsLoaded() {
    return Ad().IsLoaded();
}

bool IsShowed() {
    return Ad().IsShowed();
}

bool IsExpanded() {
    return Ad().IsExpanded();
}

bool IsAllowed() {
    return HasPassed(&MediaSourceAd::firstBannerLevel);
}

void Show() {
    if (IsOfferWallSource()) {
        LogRefusal();
        return;
    }
    Log::Info(FacadeLogModule, "show banner");
    Ad().Show();
}

void Hide() {
    Ad().Hide();
}

void ShowIfAllowedAndLoaded() {
    Log::Info(FacadeLogModule, "show banner if allowed and loaded");
    if (IsAllowed() && IsLoaded()) {
        Ad().Show();
    }
}

void HideIfShowed() {
    if (IsShowed()) {
        Hide();
    }
}

void ShowWhenAllowedAndLoaded() {
    // A second request during a wait is refused, so there is at most one waiting routine and
    // `CancelShowWhenLoaded` can stop it through the single handle.
    if (Pending().IsRunning() || IsOfferWallSource()) {
        LogRefusal();
        return;
    }
    Log::Info(FacadeLogModule, "show banner if allowed and loaded");
    Pending() = Core::CoroutinesOwner::Instance().StartRoutine(ShowWhenAllowedAndLoadedEnumerator());
}

void CancelShowWhenLoaded() {
    if (Pending().IsRunning()) {
        Log::Info(FacadeLogModule, "cancel show when loaded");
        Pending().Stop();
    }
}

void CancelShowWhenLoadedAndHideIfShowed() {
    Log::Info(FacadeLogModule, "cancel show when loaded");
    // The wait is stopped before hiding, or the routine could bring the banner back later.
    CancelShowWhenLoaded();
    HideIfShowed();
}

void UpdatePosition(Services::BannerPosition position) {
    Ad().UpdatePosition(position);
}

Engine::Area GetRect() {
    return Ad().Layout();
}

float GetHeightInPixels() {
    // The layout is in points, so a height of 50 at a density of 3 gives 150 pixels.
    return GetRect().Size().y * Services::Get<Services::IMediationClient>().ScreenDensity();
}

float GetCurrentHeightInPixels() {
    return IsShowed() ? GetHeightInPixels() : 0;
}

BannerEvents& Events() {
    return Engine::Static<AdEvents>().banner;
}

} // namespace ExQiv::Advertisement::Advertising::Banner

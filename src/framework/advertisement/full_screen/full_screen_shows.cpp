/*
 * Carries one full-screen ad from the availability report to its end. `ShowEnumerator` marks the
 * show as running, holds the time scale, subscribes a `Watch` to the ad events and waits for the
 * strategy. The event handlers gather clicks and rewards in the `Watch`, and `OnHidden` turns them
 * into the result, the last shown time and the analytics report. When the routine ends, local
 * destructors clear the flag and release the time scale.
 */
#include "framework/advertisement/full_screen/full_screen_shows.hpp"

#include "framework/advertisement/advertising.hpp"
#include "framework/advertisement/full_screen/time_scale_hold.hpp"
#include "framework/advertisement/strategies/app_lovin_strategy.hpp"
#include "framework/analysis/analytics.hpp"
#include "framework/core/application_focus_tracker.hpp"
#include "engine/core/time.hpp"

namespace ExQiv::Advertisement {

using namespace Analysis;
using namespace Core::ApplicationFocus;
using Services::AdInfo;

/// One show. Its handlers end with it, so they never hear of a later one.
struct FullScreenShows::Watch {
    std::string adType;
    std::string placement;
    bool wasClicked = false;
    bool rewardReceived = false;
    // Refers to the flag in `FullScreenShows`, which must therefore outlive the routine. The
    // destructor clears it however the routine ends, even when it is destroyed while waiting.
    bool& isShowing;
    Engine::Scope handlers = Engine::Scope();

    ~Watch() { isShowing = false; }
};

FullScreenShows::FullScreenShows(Services::AdFormat format, FullScreenAdEvents& events, double lastShowedTime)
    : _format(format), _events(events), _lastShowedTime(lastShowedTime) {}

Routine FullScreenShows::ShowEnumerator(bool stopTimeWhenShowing, std::string placement,
                                        bool showOnlyIfLoaded) {
    Strategies::AppLovinStrategy& strategy = Advertising::Strategy();
    const Strategies::AdUnit& unit = IsRewarded() ? strategy.RewardedAd() : strategy.InterstitialAd();
    Analytics::SendVideoAdsAvailable(unit.Name(), placement, unit.IsLoaded());
    // Leaves before the flag, the time scale or the focus reason is touched, so there is nothing
    // to undo.
    if (showOnlyIfLoaded && !unit.IsLoaded()) {
        _lastShowResult = AdShowResult::NotLoaded;
        co_return;
    }

    _isShowing = true;
    // Declared before `watch` and so destroyed after it: `IsShowing` is already false when the
    // time scale comes back.
    const TimeScaleHold hold(stopTimeWhenShowing);
    Watch watch{.adType = unit.Name(), .placement = placement, .isShowing = _isShowing};
    // An ad that isn't loaded is still handed to the strategy when the caller allows it, but
    // without handlers this show leaves the last result as it was.
    if (unit.IsLoaded()) {
        Follow(watch);
    }
    // Counted before the show, so that an equal count afterwards means the app kept its focus
    // throughout.
    const int focusLosses = ApplicationFocusTracker::FocusLosses();
    ApplicationFocusTracker::SetFocusReason(FocusReasonNames::Advertisement);
    co_await (IsRewarded() ? strategy.ShowRewardAd(placement) : strategy.ShowInterstitialAd(placement));
    // An ad that never took the screen must not pass the player's next absence off as its own.
    if (ApplicationFocusTracker::FocusLosses() == focusLosses &&
        ApplicationFocusTracker::FocusReason() == FocusReasonNames::Advertisement) {
        ApplicationFocusTracker::SetFocusReason(FocusReasonNames::Empty);
    }
}

void FullScreenShows::Follow(Watch& watch) {
    // The handlers hold a reference to `watch`, which lives in the waiting routine and must not be
    // moved or copied away.
    _events.Clicked.Subscribe(watch.handlers, [&watch](const auto&...) { watch.wasClicked = true; });
    _events.ReceivedReward.Subscribe(watch.handlers,
                                     [&watch](const auto&...) { watch.rewardReceived = true; });
    _events.Displayed.Subscribe(watch.handlers, [this, &watch](const std::string&, const AdInfo& info) {
        // The start is reported once, as shown or as failed. The click, reward and close handlers
        // stay, since those events come later.
        _events.Displayed.Unsubscribe(watch.handlers);
        _events.DisplayFailed.Unsubscribe(watch.handlers);
        Analytics::SendVideoAdsStarted(watch.adType, watch.placement, info.networkName, true);
    });
    _events.DisplayFailed.Subscribe(watch.handlers, [this, &watch](const std::string&, const AdInfo& info) {
        watch.handlers.Renew();
        // The last shown time is left alone, so a failed display does not restart the interval
        // between ads.
        _lastShowResult = AdShowResult::Failed;
        Analytics::SendVideoAdsStarted(watch.adType, watch.placement, info.networkName, false);
    });
    _events.Hidden.Subscribe(watch.handlers, [this, &watch](const std::string&, const AdInfo& info) {
        watch.handlers.Renew();
        OnHidden(watch, info);
    });
}

void FullScreenShows::OnHidden(const Watch& watch, const AdInfo& info) {
    // A video closed before its reward is `Successful` but does not count: the last shown time
    // stays and analytics gets `Cancelled`. A click outranks both outcomes, so a clicked video
    // without a reward is sent as `Clicked`.
    const bool counts = !IsRewarded() || watch.rewardReceived;
    _lastShowResult = AdShowResult::Successful;
    if (counts) {
        _lastShowedTime = Engine::Time::UnscaledNow();
    }
    const AdWatchResult unclicked = counts ? AdWatchResult::Watched : AdWatchResult::Cancelled;
    Analytics::SendVideoAdsWatch(watch.adType, watch.placement, info.networkName,
                                 watch.wasClicked ? AdWatchResult::Clicked : unclicked);
}

bool HasElapsed(float seconds, double moment) {
    // The limit is inclusive: 30 seconds after moment 100 have elapsed at exactly 130. With
    // `Never` as the moment the difference is so large that any interval passes.
    return seconds <= Engine::Time::UnscaledNow() - moment;
}

} // namespace ExQiv::Advertisement

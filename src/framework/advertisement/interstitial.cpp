/*
 * Decides whether an interstitial may be shown and runs the ones that may. The public show
 * functions differ only in the condition they hand to ShowIf, which either refuses at once or
 * starts a routine on the shared coroutine owner. The routine leaves the show itself to one
 * FullScreenShows object, which also keeps the last result and the closing time that the interval
 * checks read back. Levels, intervals and the notice come from the media source or the remote
 * configuration, so those should be in place before the first call.
 */
#include "framework/advertisement/interstitial.hpp"

#include "framework/advertisement/advertising.hpp"
#include "framework/advertisement/full_screen/full_screen_shows.hpp"
#include "framework/advertisement/interstitial_triggers.hpp"
#include "framework/advertisement/rewarded.hpp"
#include "framework/advertisement/strategies/app_lovin_strategy.hpp"
#include "framework/core/coroutines_owner.hpp"
#include "framework/core/icons_configuration.hpp"
#include "framework/core/runtime_resource_container.hpp"
#include "framework/parameterization/configs.hpp"
#include "framework/rating/rate_us.hpp"
#include "framework/ui/timer.hpp"
#include "toolkit/extensions/callbacks.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/store.hpp"

namespace ExQiv::Advertisement::Advertising::Interstitial {
namespace {

using namespace Parameterization;
using Extensions::SafeInvoke;

// Built on first use, so the setting is read once and a later change of it has no effect on the
// running game. The flag must stay declared above the shows, because members are initialized in
// order of declaration and the second reads the first.
struct State {
    bool startsFromBegin =
        Configs::Read(ConfigsNames::InterstitialIntervalStartsFromBegin, &ConfigValue::AsJsonBool);
    // A start value of 0 counts as an ad closed at time 0: with an interval of 30 seconds the
    // first interstitial has to wait for second 30 too. Never stands for no earlier show.
    FullScreenShows shows{Services::AdFormat::Interstitial, Events(),
                          startsFromBegin ? 0 : FullScreenShows::Never};
};

FullScreenShows& Shows() {
    return Engine::Static<State>().shows;
}

// Placement and callback are taken by value because the routine goes on after the function that
// created it has returned, when references to the caller's arguments could dangle.
Routine ShowEnumerator(bool stopTimeWhenShowing, std::string placement, Action onCompleted,
                       bool showOnlyIfLoaded) {
    // Another show may have begun while the notice counted down.
    if (!IsShowing()) {
        co_await Shows().ShowEnumerator(stopTimeWhenShowing, placement, showOnlyIfLoaded);
    }
    // Reached whether or not the show above was skipped, so a caller who waits for the callback to
    // go on with the game is not left hanging.
    SafeInvoke(onCompleted);
}

// The caller has checked readiness before this begins. After the countdown neither the level nor
// the intervals are checked again, only whether another show is running, and the ad is requested
// as show-only-if-loaded.
Routine ShowIfReadyAndTriggeredEnumerator(bool timerTriggered, bool useRealtimeTimer,
                                          bool stopTimeWhenShowing, std::string placement,
                                          Action onCompleted) {
    // Both the caller's trigger and the remote switch are needed for a notice; without either one
    // the ad follows directly.
    if (timerTriggered && Triggers::Notice::AllowedToShow()) {
        co_await ShowNotice(useRealtimeTimer);
    }
    co_await ShowEnumerator(stopTimeWhenShowing, placement, onCompleted, true);
}

// The one gate that all the show functions pass. The routine is built by the caller before the
// condition is looked at, so it must do nothing until it is started here; on a refusal it is
// simply dropped. The callback is then called from here, because the dropped routine will not do
// it.
RoutineHandle ShowIf(bool condition, const Action& onCompleted, Routine show) {
    if (!condition || IsShowing()) {
        SafeInvoke(onCompleted);
        return {};
    }
    return Core::CoroutinesOwner::Instance().StartRoutine(std::move(show));
}

bool IsReadyAndNotReviewing() {
    return IsReady() && !Rating::RateUs::Instance().IsReviewing();
}

} // namespace

bool IsLoaded() {
    return Strategy().InterstitialAd().IsLoaded();
}

bool IsAllowed() {
    return HasPassed(&MediaSourceAd::firstInterstitialLevel);
}

// The media source is dereferenced only after it is known to be active. Its whole seconds are
// widened to float to match the remote value.
float InterstitialAdsInterval() {
    return IsMediaSourceAdActive()
               ? static_cast<float>(MediaSource()->interstitialAdsInterval)
               : Configs::Read(ConfigsNames::InterstitialAdsInterval, &ConfigValue::AsJsonFloat);
}

bool IsInterstitialIntervalHasPassed() {
    return HasElapsed(InterstitialAdsInterval(), LastInterstitialShowedTime());
}

bool IsAfterRewardIntervalHasPassed() {
    return HasElapsed(
        Configs::Read(ConfigsNames::InterstitialBlockingTimeAfterReward, &ConfigValue::AsJsonFloat),
        Rewarded::LastRewardShowedTime());
}

// The later of the two waits decides. With an interval of 60 and a blocking time of 30, an
// interstitial closed at 100 and a reward at 140 hold the next interstitial back until 170, not
// 160.
bool IsDelayIntervalsArePassed() {
    return IsInterstitialIntervalHasPassed() && IsAfterRewardIntervalHasPassed();
}

bool IsReady() {
    return IsLoaded() && IsAllowed() && IsDelayIntervalsArePassed();
}

bool IsShowing() {
    return Shows().IsShowing();
}

AdShowResult LastShowResult() {
    return Shows().LastShowResult();
}

double LastInterstitialShowedTime() {
    return Shows().LastShowedTime();
}

// Checks neither the level, the intervals nor whether an ad is loaded; the final false lets the
// show begin without one.
RoutineHandle Show(bool stopTimeWhenShowing, const std::string& placement, const Action& onCompleted) {
    Engine::Debug::Log("[Advertising] Show inter, media source name: " + MediaSourceName());
    return ShowIf(!IsOfferWallSource(), onCompleted,
                  ShowEnumerator(stopTimeWhenShowing, placement, onCompleted, false));
}

// The condition is always true, so only a show already running refuses it here; whether an ad is
// loaded is left to the show itself.
RoutineHandle ShowIfLoaded(bool stopTimeWhenShowing, const std::string& placement,
                           const Action& onCompleted) {
    return ShowIf(true, onCompleted, ShowEnumerator(stopTimeWhenShowing, placement, onCompleted, true));
}

RoutineHandle ShowIfAllowedAndLoaded(bool stopTimeWhenShowing, const std::string& placement,
                                     const Action& onCompleted) {
    return ShowIf(IsAllowed(), onCompleted,
                  ShowEnumerator(stopTimeWhenShowing, placement, onCompleted, true));
}

RoutineHandle ShowIfReady(bool stopTimeWhenShowing, const std::string& placement, const Action& onCompleted) {
    return ShowIf(IsReadyAndNotReviewing(), onCompleted,
                  ShowEnumerator(stopTimeWhenShowing, placement, onCompleted, true));
}

RoutineHandle ShowIfReadyAndTriggered(bool adTriggered, bool timerTriggered, bool useRealtimeTimer,
                                      bool stopTimeWhenAdShowing, const std::string& placement,
                                      const Action& onCompleted) {
    // Judged once, at the time of the request and before any countdown. A busy timer refuses
    // because the notice would need that same timer.
    const bool mayShow =
        adTriggered && IsReadyAndNotReviewing() && !UI::Timer::Instance().IsBusy() && !IsOfferWallSource();
    return ShowIf(mayShow, onCompleted,
                  ShowIfReadyAndTriggeredEnumerator(timerTriggered, useRealtimeTimer, stopTimeWhenAdShowing,
                                                    placement, onCompleted));
}

// The handle is that of the countdown, so awaiting it, as the triggered show does, holds the ad
// back until the notice is over.
RoutineHandle ShowNotice(bool useRealtime) {
    const float seconds =
        Configs::Read(ConfigsNames::InterstitialAdsNoticeShowTime, &ConfigValue::AsJsonFloat);
    const auto& icons = Core::RuntimeResourceContainer::Get<Core::ScriptableObjects::IconsConfiguration>();
    return UI::Timer::Instance().StartCountdown(Engine::Sprite::Load(icons.adMegaphone), seconds,
                                                useRealtime);
}

FullScreenAdEvents& Events() {
    return Engine::Static<AdEvents>().interstitial;
}

} // namespace ExQiv::Advertisement::Advertising::Interstitial

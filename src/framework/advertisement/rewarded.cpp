/*
 * Runs rewarded videos and reports what they paid. Each show function goes through ShowIf, which
 * clears the previous reward and then refuses or starts a routine; the routine waits for the
 * shared FullScreenShows object and hands the reward to the callback. The reward itself lives in
 * the strategy's rewarded ad, not here. The closing time kept by the shows serves the reward
 * interval and also the blocking time of interstitials.
 */
#include "framework/advertisement/rewarded.hpp"

#include "framework/advertisement/advertising.hpp"
#include "framework/advertisement/full_screen/full_screen_shows.hpp"
#include "framework/advertisement/strategies/app_lovin_strategy.hpp"
#include "framework/core/coroutines_owner.hpp"
#include "framework/parameterization/configs.hpp"
#include "engine/core/store.hpp"

namespace ExQiv::Advertisement::Advertising::Rewarded {
namespace {

using namespace Parameterization;

// Starts with no video on record; no setting changes that here, as one does for interstitials.
struct State {
    FullScreenShows shows{Services::AdFormat::Rewarded, Events(), FullScreenShows::Never};
};

FullScreenShows& Shows() {
    return Engine::Static<State>().shows;
}

// The callback also runs when nothing was earned, with an empty reward, so it has to check before
// it pays out.
void Complete(const Completion& onCompleted) {
    if (onCompleted) {
        // A copy, because the completion may start the next show.
        onCompleted(Reward(LastReward()));
    }
}

// Owns its placement and callback, as the caller's may be gone before the video ends. The reward
// is read only after the show has finished.
Routine ShowEnumerator(bool stopTimeWhenShowing, std::string placement, Completion onCompleted,
                       bool showOnlyIfLoaded) {
    co_await Shows().ShowEnumerator(stopTimeWhenShowing, placement, showOnlyIfLoaded);
    Complete(onCompleted);
}

RoutineHandle ShowIf(bool condition, const Completion& onCompleted, Routine show) {
    // Must come before the refusal below: otherwise a refused request would complete with the
    // reward of an earlier video, and the player could be paid twice.
    ResetLastReward();
    if (!condition || IsShowing()) {
        Complete(onCompleted);
        return {};
    }
    return Core::CoroutinesOwner::Instance().StartRoutine(std::move(show));
}

} // namespace

bool IsLoaded() {
    return Strategy().RewardedAd().IsLoaded();
}

// Measured from the same closing time that interstitials use for their own wait after a reward.
bool IsRewardIntervalHasPassed() {
    return HasElapsed(Configs::Read(ConfigsNames::RewardAdsInterval, &ConfigValue::AsJsonFloat),
                      LastRewardShowedTime());
}

bool IsReady() {
    return IsLoaded() && IsRewardIntervalHasPassed();
}

bool IsShowing() {
    return Shows().IsShowing();
}

AdShowResult LastShowResult() {
    return Shows().LastShowResult();
}

double LastRewardShowedTime() {
    return Shows().LastShowedTime();
}

const Reward& LastReward() {
    return Strategy().RewardedAd().LastReward();
}

void ResetLastReward() {
    Strategy().RewardedAd().ResetLastReward();
}

// Applies neither the loaded check nor the reward interval; the final false lets the show begin
// without a loaded ad.
RoutineHandle Show(bool stopTimeWhenShowing, const std::string& placement, const Completion& onCompleted) {
    return ShowIf(true, onCompleted, ShowEnumerator(stopTimeWhenShowing, placement, onCompleted, false));
}

RoutineHandle ShowIfLoaded(bool stopTimeWhenShowing, const std::string& placement,
                           const Completion& onCompleted) {
    return ShowIf(true, onCompleted, ShowEnumerator(stopTimeWhenShowing, placement, onCompleted, true));
}

// The only one of the three that keeps to the reward interval. Readiness is judged when the call
// is made.
RoutineHandle ShowIfLoadedAndReady(bool stopTimeWhenShowing, const std::string& placement,
                                   const Completion& onCompleted) {
    return ShowIf(IsReady(), onCompleted, ShowEnumerator(stopTimeWhenShowing, placement, onCompleted, true));
}

FullScreenAdEvents& Events() {
    return Engine::Static<AdEvents>().rewarded;
}

} // namespace ExQiv::Advertisement::Advertising::Rewarded

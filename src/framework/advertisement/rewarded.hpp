#pragma once

#include "framework/advertisement/ad_events.hpp"
#include "framework/advertisement/ad_show_result.hpp"
#include "engine/routines/routine.hpp"

#include <optional>

/// The video that pays for hints, skips and themes:
///
///     co_await Rewarded::ShowIfLoaded(true, "hint_pressed");
///     if (Rewarded::LastReward()) { ... }
///
/// Every show forgets the last reward. One that is refused, as any is while another runs, calls
/// `onCompleted` at once and returns an empty handle.
namespace ExQiv::Advertisement::Advertising::Rewarded {

using Reward = std::optional<Services::AdReward>;
using Completion = std::function<void(const Reward&)>;

bool IsLoaded();
bool IsRewardIntervalHasPassed();
bool IsReady();

bool IsShowing();
AdShowResult LastShowResult();
/// The real time at which the last video that paid was closed.
double LastRewardShowedTime();

/// None unless the last video was watched to its end.
const Reward& LastReward();
void ResetLastReward();

RoutineHandle Show(bool stopTimeWhenShowing, const std::string& placement = {},
                   const Completion& onCompleted = {});
RoutineHandle ShowIfLoaded(bool stopTimeWhenShowing, const std::string& placement = {},
                           const Completion& onCompleted = {});
RoutineHandle ShowIfLoadedAndReady(bool stopTimeWhenShowing, const std::string& placement = {},
                                   const Completion& onCompleted = {});

FullScreenAdEvents& Events();

} // namespace ExQiv::Advertisement::Advertising::Rewarded

#pragma once

#include "framework/advertisement/ad_events.hpp"
#include "framework/advertisement/ad_show_result.hpp"
#include "engine/routines/routine.hpp"

/// The full-screen ad between levels, and the remote rules that ration it.
///
/// A show returns the handle of its routine, and calls `onCompleted` when game time runs again. One that is
/// refused, as any is while another runs, calls it at once and returns an empty handle.
namespace ExQiv::Advertisement::Advertising::Interstitial {

bool IsLoaded();
/// The player has reached the first interstitial level of their media source.
bool IsAllowed();
/// In seconds: the media source's, or else the remote one.
float InterstitialAdsInterval();
bool IsInterstitialIntervalHasPassed();
bool IsAfterRewardIntervalHasPassed();
bool IsDelayIntervalsArePassed();
/// Loaded, allowed, and both intervals have passed.
bool IsReady();

bool IsShowing();
AdShowResult LastShowResult();
/// The real time at which the last interstitial was closed.
double LastInterstitialShowedTime();

/// Refused for the offer wall's players.
RoutineHandle Show(bool stopTimeWhenShowing, const std::string& placement = {},
                   const Action& onCompleted = {});
RoutineHandle ShowIfLoaded(bool stopTimeWhenShowing, const std::string& placement = {},
                           const Action& onCompleted = {});
RoutineHandle ShowIfAllowedAndLoaded(bool stopTimeWhenShowing, const std::string& placement = {},
                                     const Action& onCompleted = {});
/// Also refused while the player is asked for a rating.
RoutineHandle ShowIfReady(bool stopTimeWhenShowing, const std::string& placement = {},
                          const Action& onCompleted = {});
/// As `ShowIfReady`, but also refused during a countdown and for the offer wall's players. With
/// `timerTriggered` the notice counts down first, where it is allowed.
RoutineHandle ShowIfReadyAndTriggered(bool adTriggered, bool timerTriggered, bool useRealtimeTimer,
                                      bool stopTimeWhenAdShowing, const std::string& placement = {},
                                      const Action& onCompleted = {});

/// Starts the countdown that warns of an interstitial.
RoutineHandle ShowNotice(bool useRealtime);

FullScreenAdEvents& Events();
/// Another name for `Events().Shown`.
inline AdUnitEvent& Showed() {
    return Events().Shown;
}

} // namespace ExQiv::Advertisement::Advertising::Interstitial

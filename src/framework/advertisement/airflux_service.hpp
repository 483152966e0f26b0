#pragma once

#include "services/mediation/ad_info.hpp"
#include "engine/core/action.hpp"

/// The gate that asks the inference service, ad by ad, whether this player should see an interstitial now.
/// While its remote switch is off, all it does is start the tracking.
namespace ExQiv::Advertisement::AirfluxService {

/// For the game, before the ads start: how to learn the index, from 0, of the level being played.
void SetCurrentLevelSource(std::function<int()> currentLevel);

/// Once the player has answered the consent flow.
void EnableStartTracking();

/// Reads the switch. `interstitialInterval` is what the service is told for the rest of the run.
void Initialize(float interstitialInterval);
bool IsEnabled();

/// Calls one of the three later; none of them while the gate is off. The default policy is to show.
void RequestInferenceInterstitial(const std::string& placement, Action onShowAd, Action onSkipAd,
                                  Action onShowFailed);

void TrackAdImpression(const Services::AdInfo& adInfo, const std::string& placement);
/// After a win has raised the level index.
void TrackAchieveLevel();

} // namespace ExQiv::Advertisement::AirfluxService

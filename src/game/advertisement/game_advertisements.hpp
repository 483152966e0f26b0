#pragma once

#include "engine/routines/routine.hpp"

#include <string>

/// Chooses the moments at which the game asks for ads. Whether one comes is up to the remote rules.
namespace Gameplay::Advertisement::GameAdvertisements {

/// Asks for the banner once the scene is ready, and for an interstitial now and at every level start.
void Initialize();

/// Nothing waits for these two.
void TryShowGameStartInterstitial();
void TryShowLevelStartInterstitial();

/// Each ends when the ad is over, or has been refused.
Routine ShowInterstitial(std::string trigger);
Routine TryShowLevelSuccessfulInterstitial();
Routine TryShowLevelFailedInterstitial();

/// Whether the player has watched a video for a hint since this level started.
bool IsRewardedForHintWatched();
void SetRewardedForHintWatched(bool isWatched);
/// Such a player is spared the level's interstitial, unless the remote rules say otherwise.
bool IgnoreLevelFinishInterstitial();

} // namespace Gameplay::Advertisement::GameAdvertisements

namespace GameAdvertisements = Gameplay::Advertisement::GameAdvertisements;

/*
 * Ties requests for ads to the course of the game. `Initialize` sets up the banner and the
 * interstitials at game and level start, while the level's end awaits its own routine. A shared
 * state remembers whether a video was watched for a hint, which can cancel the interstitial at the
 * end of that level.
 */
#include "game/advertisement/game_advertisements.hpp"

#include "game/flow/game_scene_state.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "framework/advertisement/banner.hpp"
#include "framework/advertisement/interstitial.hpp"
#include "framework/advertisement/interstitial_triggers.hpp"
#include "framework/core/coroutines_owner.hpp"
#include "framework/core/delayed_action.hpp"
#include "framework/parameterization/configs.hpp"
#include "engine/core/store.hpp"

namespace Gameplay::Advertisement::GameAdvertisements {
namespace {

using namespace ExQiv::Advertisement;
using namespace ExQiv::Parameterization;
using Engine::Static;

struct State {
    bool interstitialAfterRewarded = false;
    bool isRewardedForHintWatched = false;
    /// One game scene.
    Engine::Scope scene;
};

void TryShowInterstitial(const char* trigger) {
    // Hands the routine to the shared owner, so the caller goes on at once.
    ExQiv::Core::CoroutinesOwner::Instance().StartRoutine(ShowInterstitial(trigger));
}

void StartLevel() {
    TryShowLevelStartInterstitial();
    // A video spares the player only in the level in which it was watched.
    SetRewardedForHintWatched(false);
}

Routine TryShowLevelFinishInterstitial(const char* trigger) {
    // When the ad is ignored, the routine simply ends and whoever awaits it goes on.
    if (!IgnoreLevelFinishInterstitial()) {
        co_await ShowInterstitial(trigger);
    }
}

} // namespace

void Initialize() {
    State& state = Static<State>();
    // Comes before anything is tied to the scope, so that a second call does not leave
    // `StartLevel` subscribed twice.
    state.scene.Renew();
    state.interstitialAfterRewarded =
        Configs::Read(ConfigsNames::InterstitialAdShowAfterRewardInGameFinish, &ConfigValue::AsBool);
    DelayedAction::Until(state.scene, Core::GameSceneState::IsReady,
                         Advertising::Banner::ShowWhenAllowedAndLoaded);
    TryShowGameStartInterstitial();
    GameplayController::OnLevelStarted().Subscribe(state.scene, StartLevel);
}

void TryShowGameStartInterstitial() {
    TryShowInterstitial(InterstitialTriggersNames::GameStart);
}

void TryShowLevelStartInterstitial() {
    TryShowInterstitial(InterstitialTriggersNames::LevelStart);
}

// The trigger is taken by value because the routine uses it after it may have been suspended. A
// reference to a temporary string made from a literal could be dangling by then.
Routine ShowInterstitial(std::string trigger) {
    const bool adTriggered = Advertising::Interstitial::Triggers::Has(trigger);
    co_await Advertising::Interstitial::ShowIfReadyAndTriggered(adTriggered, /*timerTriggered=*/false,
                                                                /*useRealtimeTimer=*/true,
                                                                /*stopTimeWhenAdShowing=*/true, trigger);
}

Routine TryShowLevelSuccessfulInterstitial() {
    return TryShowLevelFinishInterstitial(InterstitialTriggersNames::LevelWin);
}

Routine TryShowLevelFailedInterstitial() {
    return TryShowLevelFinishInterstitial(InterstitialTriggersNames::LevelLose);
}

bool IsRewardedForHintWatched() {
    return Static<State>().isRewardedForHintWatched;
}

void SetRewardedForHintWatched(bool isWatched) {
    Static<State>().isRewardedForHintWatched = isWatched;
}

bool IgnoreLevelFinishInterstitial() {
    // A watched video with the setting off skips the ad. With the setting on, or without a video,
    // the ad is asked for.
    return IsRewardedForHintWatched() && !Static<State>().interstitialAfterRewarded;
}

} // namespace Gameplay::Advertisement::GameAdvertisements

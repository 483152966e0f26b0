/*
 * Passes each level's outcome to the rating prompt and, if the prompt then allows it, starts a
 * review after a delay. Initialize has to run first, since it fills the static state that
 * IncreasePlayedCounts dereferences.
 */
#include "game/rating/game_rating.hpp"

#include "game/flow/gameplay_controller.hpp"
#include "framework/core/delayed_action.hpp"
#include "framework/parameterization/configs.hpp"
#include "framework/rating/rate_us.hpp"
#include "engine/core/store.hpp"

namespace Gameplay::Rating::GameRating {
namespace {

struct State {
    Ref<ExQiv::Rating::RateUs> rateUs;
    float adDelayAfterLevel = 0;
};

} // namespace

void Initialize(const Engine::Owner& scene) {
    // The delay is read once, here; a later change of the config has no effect until the next
    // Initialize.
    Engine::Static<State>() = {ExQiv::Rating::RateUs::Instance(),
                               Configs::Read(ConfigsNames::AdDelayAfterLevel, &ConfigValue::AsFloat)};
    GameplayController::OnLevelCompleted().Subscribe(scene, [] { IncreasePlayedCounts(true); });
    GameplayController::OnLevelFailed().Subscribe(scene, [] { IncreasePlayedCounts(false); });
}

void IncreasePlayedCounts(bool result) {
    const State& state = Engine::Static<State>();
    ExQiv::Rating::RateUs& rateUs = *state.rateUs;
    // Counted before the check, so that the level just played is part of the decision.
    rateUs.IncreaseLevelPlayedCount(result);
    if (rateUs.IsAllowedToReview()) {
        DelayedAction::BySeconds(rateUs, state.adDelayAfterLevel,
                                 [&rateUs] { rateUs.StartReview("show_level"); });
    }
}

} // namespace Gameplay::Rating::GameRating

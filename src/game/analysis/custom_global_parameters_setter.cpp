/*
 * Fills an analytics event with global parameters, reading the game data and the hint data afresh
 * on each call, so that the values are those of the moment.
 */
#include "game/analysis/custom_global_parameters_setter.hpp"

#include "game/hints/hint_data.hpp"
#include "game/io/game_data.hpp"

namespace Game::Analysis {

void CustomGlobalParametersSetter::SetParameters(ExQiv::Analysis::AnalyticsEvent& analyticsEvent) {
    const auto& gameData = Gameplay::IO::GameData::Get();
    analyticsEvent.WithParameter("level_count", gameData.startedLevels)
        .WithParameter("vibration", gameData.vibrationEnabled ? 1 : 0)
        .WithParameter("sound", gameData.soundEnabled ? 1 : 0)
        .WithParameter("hint_balance", UI::HintData::Get().count);
}

} // namespace Game::Analysis

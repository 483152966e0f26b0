/*
 * Sends an event for each tutorial step, named after the bands of the levels won so far, the
 * current level and the stage within it. Awake subscribes to both signals; the step handler only
 * reads the saved count, and the level-completed handler raises and saves it.
 */
#include "game/analysis/tutorial_analytics.hpp"

#include "game/flow/gameplay_controller.hpp"
#include "game/level/level.hpp"
#include "game/level/levels_manager.hpp"
#include "game/modes/node_controller.hpp"
#include "game/tutorials/tutorial_canvas.hpp"
#include "framework/analysis/analytics.hpp"
#include "framework/io/saves.hpp"
#include "engine/core/saturating.hpp"

namespace Analysis {

using Engine::SaturatingAdd;
using Gameplay::GameplayController;

TutorialAnalytics::TutorialAnalytics(UI::TutorialCanvas& tutorial, GameplayController& gameplayController)
    : _tutorial(tutorial),
      _gameplayController(gameplayController),
      _data(Saves::GetOrDefault<TutorialAnalyticsData>(TutorialAnalyticsData::Key)) {}

void TutorialAnalytics::Awake() {
    _tutorial->OnTutorialStep.Subscribe(*this, &TutorialAnalytics::OnTutorialStep);
    GameplayController::OnLevelCompleted().Subscribe(*this, &TutorialAnalytics::OnLevelCompleted);
}

void TutorialAnalytics::OnTutorialStep() {
    const auto& levels = Gameplay::LevelsManager::Instance();
    const int unusedNodes = static_cast<int>(_gameplayController->NodeController().UnusedNodes().size());
    // Each pair has two nodes: with 4 pairs and 6 unused nodes, (8 - 6) / 2 gives stage 1. A
    // single used node rounds down to 0.
    const int stage = (2 * PairsCount() - unusedNodes) / 2;
    // With 7 bands from won levels and stage 1, the name starts with "08".
    const std::string stepName =
        fmt::format("{:02}_levelnumber{}_levelid{}_stage{}", SaturatingAdd(_data.stepsPassed, stage),
                    levels.LevelNumber(), levels.LevelID(), stage);
    Analytics::Firebase::SendEvent(
        ExQiv::Analysis::AnalyticsEvent("tutorial").WithParameter("step_name", stepName));
}

void TutorialAnalytics::OnLevelCompleted() {
    // Raised only on completion, because until then the stage stands for this level's bands.
    _data.stepsPassed = SaturatingAdd(_data.stepsPassed, PairsCount());
    Saves::Save(_data);
}

int TutorialAnalytics::PairsCount() const {
    return static_cast<int>(_gameplayController->Level().LevelParameters().nodesPairs.size());
}

} // namespace Analysis

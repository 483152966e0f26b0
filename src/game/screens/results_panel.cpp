/*
 * Opens a panel with a win or a fail banner some time after a level ends, and closes it when the
 * next one starts. The level events drive it: an ending starts a delayed routine in the scope
 * `_attempt`, and a start renews that scope.
 */
#include "game/screens/results_panel.hpp"

#include "game/flow/gameplay_controller.hpp"
#include "game/screens/level_complete_area.hpp"
#include "game/screens/level_fail_area.hpp"
#include "toolkit/kit/widgets.hpp"

namespace UI {

using Gameplay::GameplayController;

ResultsPanel::ResultsPanel(Engine::PanelManager& manager, LevelCompleteArea& levelCompleteArea,
                           LevelFailArea& levelFailArea)
    : Panel(manager), _levelCompleteArea(levelCompleteArea), _levelFailArea(levelFailArea) {}

void ResultsPanel::OnInit() {
    // Subscribed at initialisation and not on opening, because these events are what opens the
    // panel.
    GameplayController::OnLevelStarted().Subscribe(*this, &ResultsPanel::OnLevelStarted);
    GameplayController::OnLevelCompleted().Subscribe(*this, &ResultsPanel::OnLevelSuccessful);
    GameplayController::OnLevelFailed().Subscribe(*this, &ResultsPanel::OnLevelFailed);
}

void ResultsPanel::OnLevelStarted() {
    // If the next level starts one second after a win, the result is still waiting out its two
    // seconds and has to be dropped.
    _attempt.Renew();
    Close();
}

void ResultsPanel::OnLevelSuccessful() {
    // By two seconds the controls and the target card have gone, as they take 1 + 0.4 seconds, and
    // the banner can use the card's place.
    Engine::StartRoutine(_attempt, ShowResult(2, true));
}

void ResultsPanel::OnLevelFailed() {
    Engine::StartRoutine(_attempt, ShowResult(0.4f, false));
}

Routine ResultsPanel::ShowResult(float delay, bool isWin) {
    co_await WaitForSeconds(delay);
    Open();
    if (isWin) {
        // Both banners are set each time, since the one from the last result may still be active.
        _levelCompleteArea->Activate();
        _levelFailArea->Deactivate();
    } else {
        _levelCompleteArea->Deactivate();
        _levelFailArea->Activate();
    }
}

ResultsPanel& MakeResultsPanel(GameObject& parent, Engine::PanelManager& manager,
                               Gameplay::LevelsManager& levelsManager) {
    GameObject& object = Kit::MakeCanvas(parent, "results", Kit::SortOrder::Results).Object();
    LevelCompleteArea& completeArea = MakeLevelCompleteArea(object, levelsManager);
    return object.Add<ResultsPanel>(manager, completeArea, MakeLevelFailArea(object));
}

} // namespace UI

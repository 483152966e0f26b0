/*
 * Draws the dashed lines of the current level with a controller that sits on the tutorial's own
 * object.
 */
#include "game/tutorials/scheme_tutorial.hpp"

#include "game/flow/gameplay_controller.hpp"
#include "game/hints/dashed_line_controller.hpp"
#include "game/level/levels_manager.hpp"

namespace UI {

using Gameplay::DashedLineController;

SchemeTutorial::SchemeTutorial(DashedLineController& dashedLineController)
    : _dashedLineController(dashedLineController) {}

void SchemeTutorial::Show() {
    TutorialBase::Show();
    _dashedLineController->CreateLines(
        Gameplay::LevelsManager::Instance().GetCurrentLevel().LevelParameters(), Engine::Colors::White,
        /*disableBlinking=*/true, Overshoot);
}

void SchemeTutorial::Hide() {
    TutorialBase::Hide();
    // TutorialCanvas hides both tutorials before it shows one, so old lines are reset when
    // CreateLines runs.
    _dashedLineController->Reset();
}

SchemeTutorial& MakeSchemeTutorial(GameObject& world, NodeController& nodeController) {
    GameObject& object = world.AddChild("SchemeTutorial");
    // Made first, because the tutorial's Awake calls Hide, which resets these lines.
    DashedLineController& lines = Gameplay::MakeDashedLineController(object, nodeController);
    Gameplay::GameplayController::OnUndo().Subscribe(lines, &DashedLineController::OnUndo);
    return object.Add<SchemeTutorial>(lines);
}

} // namespace UI

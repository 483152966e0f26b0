#include "game/screens/ui_controller.hpp"

#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/level/levels_manager.hpp"
#include "game/screens/level_text_area.hpp"
#include "game/screens/target_shape_panel.hpp"
#include "game/stage/sponge_controller.hpp"

namespace UI {

UIController::UIController(Engine::Canvas& mainUiCanvas, UI::BandsPanel& bandsPanel,
                           Gameplay::LevelTextArea& levelTextArea, TargetShapePanel& targetShapePanel,
                           Gameplay::LevelsManager& levelsManager)
    : UIControllerBase(bandsPanel),
      _mainUiCanvas(mainUiCanvas),
      _levelTextArea(levelTextArea),
      _targetShapePanel(targetShapePanel),
      _levelsManager(levelsManager) {}

void UIController::Construct(Gameplay::GameplayController& gameplayController) {
    _gameplayController = gameplayController;
}

void UIController::Initialize(Gameplay::GameMode gameMode, int bandsCount,
                              const Engine::Sprite& levelTargetSprite) {
    _levelTextArea->Initialize();
    _targetShapePanel->Initialize(levelTargetSprite);
    BandsPanel().Initialize(gameMode, bandsCount);
}

void UIController::OnRestartButtonPressed() {
    _gameplayController->Restart();
}

void UIController::OnNextLevelButtonPressed() {
    _levelsManager->IncreasePlayerLevelIndex();
    RestartAtNewIndex();
}

void UIController::OnPreviousButtonPressed() {
    _levelsManager->DecreasePlayerLevelIndex();
    RestartAtNewIndex();
}

void UIController::OnUndoButtonPressed() {
    _gameplayController->Undo();
}

void UIController::InverseUIVisiblity() {
    // The objects stay active, so that the HUD follows the levels that pass while it is hidden.
    _mainUiCanvas->SetEnabled(!_mainUiCanvas->IsEnabled());
}

void UIController::RestartAtNewIndex() {
    if (auto* spongeController = Engine::Scene::Current().Find<SpongeController>()) {
        spongeController->UpdatePreviousTarget();
    }
    _gameplayController->Restart();
}

} // namespace UI

/*
 * Connects the HUD to the game: it fills the title, target card and counter for a level, and turns
 * button presses into calls on the gameplay controller, the levels manager and the settings
 * screen. The constructor takes just the parts of the HUD; `Construct`, `SetSettingsScreen` and
 * `SetAlmediaViews` supply the rest once it exists. The first two must have been called before the
 * buttons that rely on them are pressed, while the offer views are optional.
 */
#include "game/screens/ui_controller.hpp"

#include "game/flow/gameplay_controller.hpp"
#include "game/level/levels_manager.hpp"
#include "game/offer_wall/almedia_offer_button.hpp"
#include "game/offer_wall/almedia_popup.hpp"
#include "game/offer_wall/almedia_presenter.hpp"
#include "game/screens/level_text_area.hpp"
#include "game/screens/target_shape_panel.hpp"
#include "game/settings/settings_screen.hpp"
#include "game/stage/sponge_controller.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"

namespace UI {

UIController::UIController(Engine::Canvas& mainUiCanvas, UI::BandsPanel& bandsPanel,
                           Gameplay::LevelTextArea& levelTextArea, TargetShapePanel& targetShapePanel,
                           Gameplay::LevelsManager& levelsManager)
    : UIControllerBase(bandsPanel),
      _mainUiCanvas(mainUiCanvas),
      _levelTextArea(levelTextArea),
      _targetShapePanel(targetShapePanel),
      _levelsManager(levelsManager) {}

// Defined here because `AlmediaPresenter` is a complete type in this file, which the owning
// pointer needs in order to delete it.
UIController::~UIController() = default;

void UIController::Construct(Gameplay::GameplayController& gameplayController) {
    _gameplayController = gameplayController;
}

// Both views are set together, so that `InitializeAlmedia` can test the button alone.
void UIController::SetAlmediaViews(Almedia::AlmediaOfferButton& button, Almedia::AlmediaPopup& popup) {
    _almediaOfferButton = button;
    _almediaPopup = popup;
}

void UIController::OnDestroy() {
    // There is a presenter only if the views were set before a level was initialised.
    if (_almediaPresenter) {
        _almediaPresenter->Deinitialize();
    }
}

void UIController::InitializeAlmedia() {
    if (_almediaOfferButton) {
        // The presenter of the last level stops listening as it goes.
        _almediaPresenter = std::make_unique<Almedia::AlmediaPresenter>(*_almediaOfferButton, *_almediaPopup);
        // The assignment above builds the new presenter before it destroys the old one.
        // `Initialize` comes after both, when the new one is the only one left.
        _almediaPresenter->Initialize();
    }
}

void UIController::SetSettingsScreen(SettingsScreen& settingsScreen) {
    _settingsScreen = settingsScreen;
}

// Prepares the HUD for one level. The title reads its number from the levels manager, so the
// manager has to be at that level already.
void UIController::Initialize(Gameplay::GameMode gameMode, int bandsCount,
                              const Engine::Sprite& levelTargetSprite) {
    InitializeAlmedia();
    _levelTextArea->Initialize();
    _targetShapePanel->Initialize(levelTargetSprite);
    BandsPanel().Initialize(gameMode, bandsCount);
}

void UIController::OnRestartButtonPressed() {
    _gameplayController->Restart();
}

void UIController::OnNextLevelButtonPressed() {
    // The index moves first, because the restart is meant to pick up the new level.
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

void UIController::OnSettingsButtonPressed() {
    // Works as a toggle: a press while the screen is open closes it.
    _settingsScreen->Object().SetActive(!_settingsScreen->IsActiveAndEnabled());
}

void UIController::InverseUIVisiblity() {
    // The objects stay active, so that the HUD follows the levels that pass while it is hidden.
    _mainUiCanvas->SetEnabled(!_mainUiCanvas->IsEnabled());
}

void UIController::RestartAtNewIndex() {
    // The scene may hold no sponge controller, in which case there is no target to update and the
    // restart goes ahead alone. Where there is one, it is updated before the restart, while the
    // index is already the new one.
    if (auto* spongeController = Engine::Scene::Current().Find<SpongeController>()) {
        spongeController->UpdatePreviousTarget();
    }
    _gameplayController->Restart();
}

} // namespace UI

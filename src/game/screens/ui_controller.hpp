#pragma once

#include "game/screens/ui_controller_base.hpp"

namespace Engine {
class Canvas;
}

namespace Gameplay {
class GameplayController;
class LevelsManager;
class LevelTextArea;
} // namespace Gameplay

namespace UI {

class SettingsScreen;
class TargetShapePanel;

namespace Almedia {
class AlmediaOfferButton;
class AlmediaPopup;
class AlmediaPresenter;
} // namespace Almedia

/// The root of the in-level UI: it is set up for every level, and its buttons drive the level controller.
class UIController final : public UIControllerBase {
public:
    UIController(Engine::Canvas& mainUiCanvas, UI::BandsPanel& bandsPanel,
                 Gameplay::LevelTextArea& levelTextArea, TargetShapePanel& targetShapePanel,
                 Gameplay::LevelsManager& levelsManager);
    ~UIController() override;

    /// The level controller is made after the HUD, which it drives.
    void Construct(Gameplay::GameplayController& gameplayController);
    void SetAlmediaViews(Almedia::AlmediaOfferButton& button, Almedia::AlmediaPopup& popup);
    void SetSettingsScreen(SettingsScreen& settingsScreen);

    void Initialize(Gameplay::GameMode gameMode, int bandsCount, const Engine::Sprite& levelTargetSprite);
    void ChangeBandAmount(int amount) { IncreaseBandAmount(amount); }

    void OnRestartButtonPressed();
    void OnNextLevelButtonPressed();
    void OnPreviousButtonPressed();
    void OnUndoButtonPressed();
    void OnSettingsButtonPressed();

    void InverseUIVisiblity();

private:
    void OnDestroy() override;

    void InitializeAlmedia();
    void RestartAtNewIndex();

    Ref<Engine::Canvas> _mainUiCanvas;
    Ref<Gameplay::LevelTextArea> _levelTextArea;
    Ref<TargetShapePanel> _targetShapePanel;
    Ref<SettingsScreen> _settingsScreen;
    Ref<Gameplay::LevelsManager> _levelsManager;
    Ref<Gameplay::GameplayController> _gameplayController;
    Ref<Almedia::AlmediaOfferButton> _almediaOfferButton;
    Ref<Almedia::AlmediaPopup> _almediaPopup;
    std::unique_ptr<Almedia::AlmediaPresenter> _almediaPresenter;
};

} // namespace UI

#pragma once

#include "game/screens/ui_controller.hpp"
#include "toolkit/kit/buttons.hpp"
#include "engine/ui/panel_manager.hpp"

namespace UI {

class IngameContent;

/// What stays on screen during a level, and the places that it keeps for the features around the levels.
/// A slot is an empty rectangle of its tenant's size: `Kit::MakeIconButton(AddRect(slot, "shop"), "shop")`.
struct Hud {
    UIController& controller;
    Engine::PanelManager& panelManager;
    /// As large as the screen.
    Engine::Canvas& canvas;
    /// The part of the screen that neither a notch nor the banner covers. All that follows lies in it.
    RectTransform& content;
    /// The counter and all buttons: they fade out after a win.
    IngameContent& ingameContent;

    Kit::IconButton settings;
    Kit::IconButton undo;
    Engine::Image& titleBackground;
    Engine::Image& targetCard;
    Engine::Image& bandsBackground;

    /// Between the title and the target card; it stays after a win.
    RectTransform& progressSlot;
    /// At the sides; they slide out after a win.
    RectTransform& shopSlot;
    RectTransform& collectionsSlot;
    RectTransform& offerWallSlot;
    /// In the bottom row.
    RectTransform& skipSlot;
    RectTransform& hintSlot;
};

/// With the result screens. The controller is still to be given the level controller.
Hud MakeHud(Gameplay::LevelsManager& levelsManager);

} // namespace UI

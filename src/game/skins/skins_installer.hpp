#pragma once

#include "game/skins/background_skins_manager.hpp"
#include "game/skins/progress/skins_panel.hpp"
#include "game/stage/game_cameras.hpp"

namespace Gameplay::Skins {

/// The two that are told of every level's start.
struct InstalledSkins {
    BackgroundSkinsManager& manager;
    UI::Meta::SkinsProgress::SkinsPanel& panel;
};

/// The themes of the game's scene: their progression, their backdrop in `world`, and their screens.
InstalledSkins InstallSkins(GameObject& world, const GameCameras& cameras, const UI::Hud& hud);

/// Begins to draw the backdrop that the game will open with. It needs the save file.
void PreloadSavedSkin();

} // namespace Gameplay::Skins

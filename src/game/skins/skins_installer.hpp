#pragma once

#include "game/stage/game_cameras.hpp"

namespace UI {
struct Hud;
}

namespace Gameplay::Skins {

class BackgroundSkinsManager;

/// The themes of the game's scene: their progression, their backdrop in `world`, and their screens.
BackgroundSkinsManager& InstallSkins(GameObject& world, const GameCameras& cameras, const ::UI::Hud& hud);

/// Begins to draw the backdrop that the game will open with. It needs the save file.
void PreloadSavedSkin();

} // namespace Gameplay::Skins

#pragma once

#include "game/configs/gameplay_config.hpp"
#include "game/modes/gameplay_shared_references.hpp"

class Level;
class LevelEndFXs;

namespace Gameplay {
class CameraController;
}

/// What a play mode is made from.
struct GameplayData {
    GameplaySharedReferences sharedReferences;
    Ref<Level> level;
    Ref<Gameplay::CameraController> cameraController;
    /// Empty in a scene without effects.
    Ref<LevelEndFXs> levelEndFXs;
};

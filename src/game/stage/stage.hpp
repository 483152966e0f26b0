#pragma once

#include "game/feedback/sound_controller.hpp"
#include "game/feedback/vibration_controller.hpp"
#include "game/stage/camera_controller.hpp"
#include "game/stage/game_view.hpp"
#include "game/stage/sponge_controller.hpp"
#include "game/stage/stamp_controller.hpp"

namespace Gameplay {

/// The set pieces of any scene in which levels are played.
struct Stage {
    GameCameras cameras;
    CameraController& cameraController;
    Core::Controllers::SoundController& soundController;
    Core::Controllers::VibrationController& vibrationController;
    /// Awaits its `Construct`.
    GameView& gameView;
    SpongeController& spongeController;
    StampController& stampController;
};

/// Needs the save file loaded. `parent` stands at the origin, and `spongesSettings` outlives it.
Stage MakeStage(GameObject& parent, const SpongesSettings& spongesSettings);

} // namespace Gameplay

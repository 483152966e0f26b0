/*
 * Assembles the objects of a scene in the order in which they need each other: cameras, then sound
 * and vibration, then the view that uses them, then the sponge controller, and last the stamp
 * controller, which takes nearly all of these.
 */
#include "game/stage/stage.hpp"

#include "game/sponge/sponges_settings.hpp"

namespace Gameplay {

Stage MakeStage(GameObject& parent, const SpongesSettings& spongesSettings) {
    GameObject& cameraRig = parent.AddChild("Cameras");
    // The cameras' tilt and field of view are worked out from this position; CameraController
    // later changes only where they stand.
    const GameCameras cameras =
        MakeGameCameras(cameraRig, spongesSettings.sponges.at(0).gameplayCameraStartPosition);
    auto& sound = Core::Controllers::MakeSoundController(parent);
    auto& vibration = parent.AddChild("VibrationController").Add<Core::Controllers::VibrationController>();
    GameView& view = MakeGameView(parent, sound, vibration);
    auto& sponge = parent.AddChild("SpongeController").Add<SpongeController>(spongesSettings, view);

    return {.cameras = cameras,
            .cameraController = cameraRig.Add<CameraController>(cameras, spongesSettings),
            .soundController = sound,
            .vibrationController = vibration,
            .gameView = view,
            .spongeController = sponge,
            .stampController = MakeStampController(parent, {spongesSettings, sponge, sound, vibration})};
}

} // namespace Gameplay

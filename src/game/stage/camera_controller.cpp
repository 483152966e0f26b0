/*
 * Moves two cameras for one sponge shape at a time. GoNear puts both at that shape's start
 * positions and remembers the shape, which GoAway then reads to pull them back, so GoNear comes
 * first.
 */
#include "game/stage/camera_controller.hpp"

#include "game/sponge/sponges_settings.hpp"
#include "engine/render/camera.hpp"

namespace Gameplay {
namespace {

constexpr float PullBackSeconds = 0.5f;

void Place(GameObject& camera, Vec3 position) {
    Engine::KillTweens(camera);
    camera.SetPosition(position);
}

} // namespace

CameraController::CameraController(GameCameras gameCameras, const SpongesSettings& spongesSettings)
    : _cameras(std::move(gameCameras)), _spongesSettings(spongesSettings) {}

void CameraController::GoNear(Sponges::SpongeTypes spongeType) {
    const Sponge::Parameters& shape = _spongesSettings.GetSpongeParameters(spongeType);
    _spongeType = spongeType;
    Place(_cameras.gameplayCamera->Object(), shape.gameplayCameraStartPosition);
    Place(_cameras.environmentCamera->Object(), shape.environmentCameraStartPosition);
}

void CameraController::GoAway() {
    const Sponge::Parameters& shape = _spongesSettings.GetSpongeParameters(_spongeType);
    // Both cameras recede in the same proportion: if the environment camera goes from 10 to 12
    // units from the origin, the gameplay camera's position is multiplied by 1.2. That scales its
    // present position, so a repeated call would go further.
    const float factor =
        glm::length(shape.environmentCameraFinalPosition) / glm::length(shape.environmentCameraStartPosition);
    GameObject& gameplay = _cameras.gameplayCamera->Object();
    gameplay.TweenPosition(gameplay.Position() * factor, PullBackSeconds);
    _cameras.environmentCamera->Object().TweenPosition(shape.environmentCameraFinalPosition, PullBackSeconds);
}

} // namespace Gameplay

/*
 * Scales the game's two cameras for the editor and moves them to suit the sponge type of the
 * current level. The level and the position type can change separately, and each change recomputes
 * both positions.
 */
#include "devtools/editor/editor_camera.hpp"

#include "game/sponge/sponges_settings.hpp"
#include "engine/render/camera.hpp"

namespace LevelEditor {
namespace {

/// There are no buttons under the editor's sponge, so it can be shown this much larger than the game's.
constexpr float Zoom = 1.35f;

} // namespace

// `_playAreaAspect` is read through `_cameras`, so that member must stay declared first.
EditorCamera::EditorCamera(Gameplay::GameCameras cameras)
    : _cameras(std::move(cameras)), _playAreaAspect(GameplayCamera().settings.fitAspect * Zoom) {
    for (const Ref<Engine::Camera>& camera : {_cameras.gameplayCamera, _cameras.environmentCamera}) {
        camera->settings.fieldOfView /= Zoom;
    }
}

void EditorCamera::SetPositionType(EditorCameraPositionType positionType) {
    _positionType = positionType;
    UpdateCameraPosition();
}

void EditorCamera::UpdateEditor(const Level& level) {
    _level = level;
    UpdateCameraPosition();
}

// Divides the stored aspect, not the camera's current one, so repeated calls don't add up. A share
// of 0.5 doubles the aspect; zero is not allowed.
void EditorCamera::KeepWithin(float share) {
    GameplayCamera().settings.fitAspect = _playAreaAspect / share;
}

void EditorCamera::UpdateCameraPosition() {
    if (!_level) {
        return;
    }
    const Gameplay::Sponge::Parameters& shape =
        Gameplay::SpongesSettings::Instance().GetSpongeParameters(_level->LevelParameters().spongeType);
    const Vec3 near = shape.environmentCameraStartPosition;
    const Vec3 environment =
        _positionType == EditorCameraPositionType::Near ? near : shape.environmentCameraFinalPosition;
    _cameras.environmentCamera->Object().SetPosition(environment);
    // Scales the gameplay camera's distance as the environment camera's changes: lengths of 10
    // near and 15 away give 1.5, while `Near` gives 1.
    GameplayCamera().Object().SetPosition(shape.gameplayCameraStartPosition *
                                          (glm::length(environment) / glm::length(near)));
}

} // namespace LevelEditor

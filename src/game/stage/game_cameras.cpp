/*
 * Builds two cameras with the same position, tilt and field of view, so that their pictures line
 * up when one is drawn over the other. The tilt puts the sponge a fixed drop below the middle of
 * the view.
 */
#include "game/stage/game_cameras.hpp"

#include "game/sponge/sponge.hpp"
#include "toolkit/extensions/layers.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/placement.hpp"

namespace Gameplay {
namespace {

using Engine::Camera;

constexpr Vec3 SpongeCenter{0, Sponge::RestHeight, 0};
/// How far the play area's centre lies below the screen's.
constexpr float PlayAreaDrop = 90 * WorldPerUiUnit;

Camera& MakeCamera(GameObject& object, Vec3 position, Engine::CameraSettings settings) {
    const Vec3 toSponge = SpongeCenter - position;
    // The drop is the side opposite the tilt and the distance is the hypotenuse. The drop is 90 *
    // 12.6 / 1080 = 1.05, so from 10 units away the lift is about 6 degrees and the depth along
    // the view axis 9.94.
    const float lift = std::asin(PlayAreaDrop / glm::length(toSponge));
    const float depth = glm::length(toSponge) * std::cos(lift);
    object.SetPosition(position);
    object.SetRotation(Engine::LookRotation(toSponge) * Engine::Euler({-glm::degrees(lift), 0, 0}));

    const Vec2 view = Engine::ReferenceScreen * WorldPerUiUnit;
    settings.fieldOfView = glm::degrees(2 * std::atan(view.y / 2 / depth));
    settings.fitAspect = view.x / view.y;
    return object.Add<Camera>(settings);
}

} // namespace

GameCameras MakeGameCameras(GameObject& parent, Vec3 position) {
    Camera& environment = MakeCamera(
        parent.AddChild("EnvironmentCamera"), position,
        {.cullingMask = Layers::Environment, .depth = -1, .backgroundColor = Color::Hex(0xF3E3C8)});
    // The backdrop leaves no depth behind, so there is nothing to wipe between the two.
    Camera& gameplay =
        MakeCamera(parent.AddChild("GameplayCamera"), position,
                   {.cullingMask = ~Layers::Environment, .clearFlags = Engine::ClearFlags::Nothing});
    gameplay.Object().SetTag(Camera::MainTag);
    return {gameplay, environment};
}

Vec3 ViewCenter(const Camera& camera) {
    // The camera's own up is at right angles to its view axis, so this step undoes the drop
    // exactly.
    return SpongeCenter + camera.Object().Rotation() * Engine::Axis::Up * PlayAreaDrop;
}

} // namespace Gameplay

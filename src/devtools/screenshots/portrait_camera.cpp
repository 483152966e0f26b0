/*
 * Builds a disabled camera that looks from a given position at the sponge's rest height above the
 * origin, with a field of view fitted to the distance.
 */
#include "devtools/screenshots/portrait_camera.hpp"

#include "game/sponge/sponge.hpp"
#include "toolkit/extensions/layers.hpp"

namespace Utilities {
namespace {

constexpr float VisibleUnits = 12.6f;
constexpr Color TableColor = Color::Hex(0xF3E3C8);

} // namespace

Engine::Camera& MakePortraitCamera(GameObject& parent, Vec3 position) {
    const Vec3 toSponge = Vec3(0, Gameplay::Sponge::RestHeight, 0) - position;
    GameObject& object = parent.AddChild("PortraitCamera");
    object.SetPosition(position);
    object.SetRotation(Engine::LookRotation(toSponge));
    // Half the visible width over the distance is the tangent of half the angle: 6.3 units away,
    // 12.6 units need 90 degrees.
    auto& camera = object.Add<Engine::Camera>(Engine::CameraSettings{
        .fieldOfView = 2 * glm::degrees(std::atan(VisibleUnits / 2 / glm::length(toSponge))),
        .cullingMask = ~Layers::Environment,
        .backgroundColor = TableColor,
    });
    camera.SetEnabled(false);
    return camera;
}

} // namespace Utilities

/*
 * Casts a ray from the camera through the pointer and returns where it hits the touch area's
 * layer. A miss gives an empty optional, which the caller has to handle.
 */
#include "game/modes/input/gameplay_input.hpp"

#include "toolkit/extensions/layers.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"

namespace Gameplay::InputStrategy {

std::optional<Vec3> GameplayInput::PointUnderPointer() const {
    const Engine::Ray ray = _camera->ScreenPointToRay(Engine::Input::PointerPosition());
    const auto hit = Engine::Physics::Raycast(ray, Layers::TouchArea);
    return hit ? std::optional(hit->point) : std::nullopt;
}

} // namespace Gameplay::InputStrategy

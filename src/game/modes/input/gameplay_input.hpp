#pragma once

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

#include <optional>

namespace Engine {
class Camera;
}

namespace Gameplay::InputStrategy {

/// Turns the pointer into points on the touch plane, and those into a play mode's events.
class GameplayInput {
public:
    explicit GameplayInput(Ref<Engine::Camera> camera) : _camera(std::move(camera)) {}
    virtual ~GameplayInput() = default;

    virtual void Update() = 0;

protected:
    std::optional<Vec3> PointUnderPointer() const;

private:
    Ref<Engine::Camera> _camera;
};

} // namespace Gameplay::InputStrategy

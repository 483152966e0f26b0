#pragma once

#include "engine/core/ref.hpp"

namespace Engine {
class Camera;
}

namespace Gameplay {

/// The environment camera draws the backdrop; the gameplay camera draws everything that lies on it.
struct GameCameras {
    Ref<Engine::Camera> gameplayCamera;
    Ref<Engine::Camera> environmentCamera;
};

} // namespace Gameplay

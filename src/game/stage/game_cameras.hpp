#pragma once

#include "engine/scene/game_object.hpp"

namespace Engine {
class Camera;
}

namespace Gameplay {

/// The environment camera draws the backdrop; the gameplay camera draws everything that lies on it.
struct GameCameras {
    Ref<Engine::Camera> gameplayCamera;
    Ref<Engine::Camera> environmentCamera;
};

/// World units to one unit of the UI, at the distance of the sponge.
inline constexpr float WorldPerUiUnit = 12.6f / 1080;

/// Two cameras at `position`, turned so that the sponge lies in the middle of the play area on every screen.
GameCameras MakeGameCameras(GameObject& parent, Vec3 position);

/// The point at the sponge's distance that `camera`, not yet pulled back, shows in the middle of the screen.
Vec3 ViewCenter(const Engine::Camera& camera);

} // namespace Gameplay

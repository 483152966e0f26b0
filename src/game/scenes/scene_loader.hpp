#pragma once

#include "engine/scene/component.hpp"

namespace Gameplay::Core {

/// Leaves the splash for the game, a moment after the start-up has ended.
class SceneLoader final : public Engine::Component {
public:
    explicit SceneLoader(float sceneLoadDelay = 1) : _sceneLoadDelay(sceneLoadDelay) {}

    void LoadNextSceneWithDelay();
    static void LoadNextScene();

private:
    void Start() override;

    float _sceneLoadDelay;
};

} // namespace Gameplay::Core

/*
 * Waits until the initializer reports that it is done, then for _sceneLoadDelay seconds more, and
 * loads the game scene by its name.
 */
#include "game/scenes/scene_loader.hpp"

#include "game/scenes/scene_names.hpp"
#include "framework/core/delayed_action.hpp"
#include "framework/core/initializer.hpp"
#include "framework/logging/log.hpp"
#include "engine/scene/scene.hpp"

#include <fmt/format.h>

namespace Gameplay::Core {

void SceneLoader::Start() {
    DelayedAction::Until(
        *this, [] { return ExQiv::Core::Initializer::Instance().IsInitialized(); },
        [this] { LoadNextSceneWithDelay(); });
}

void SceneLoader::LoadNextSceneWithDelay() {
    DelayedAction::BySeconds(*this, _sceneLoadDelay, LoadNextScene);
}

// Static, so it can be handed to the delay as a plain callback without the component.
void SceneLoader::LoadNextScene() {
    Log::Info("SceneLoader", fmt::format("Load Scene: [{}]", SceneNames::Game));
    Engine::Scene::Current().Load(SceneNames::Game);
}

} // namespace Gameplay::Core

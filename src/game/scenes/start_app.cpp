/*
 * Prepares the framework, registers the builders of both scenes and loads the splash. Registration
 * comes first because Load finds a scene by its name alone.
 */
#include "game/scenes/start_app.hpp"

#include "game/scenes/game_scene.hpp"
#include "game/scenes/scene_names.hpp"
#include "game/scenes/splash_scene.hpp"
#include "framework/core/before_first_scene.hpp"
#include "engine/scene/scene.hpp"

namespace Gameplay {

void StartApp() {
    ExQiv::Core::BeforeFirstScene();
    Engine::Scene& scene = Engine::Scene::Current();
    scene.Register(SceneNames::Splash, BuildSplashScene);
    scene.Register(SceneNames::Game, BuildGameScene);
    scene.Load(SceneNames::Splash);
}

} // namespace Gameplay

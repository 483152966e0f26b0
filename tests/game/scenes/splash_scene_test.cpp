/*
 * Runs the start-up frame by frame, from the choice of services through the splash scene to the
 * game scene. The progress bar has to go from 0 to 1, and the scene may change only about a second
 * after initialization is complete.
 */
#include "launch/choose_services.hpp"
#include "support/app_test.hpp"
#include "game/scenes/scene_names.hpp"
#include "game/scenes/start_app.hpp"
#include "framework/core/coroutines_owner.hpp"
#include "framework/core/initializer.hpp"
#include "toolkit/kit/progress_bar.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/event_system.hpp"

namespace {

using namespace ExQiv::Core;
using SplashSceneTest = AppTest;

TEST_F(SplashSceneTest, TheBarFillsAndTheGameFollowsASecondAfterTheStartUp) {
    Engine::Preferences::SetInt("cons", 1);
    Launch::ChooseServices(Services::Local::LocalSettings::Load(data.Path()), Launch::RunKind::Stepped);
    Gameplay::StartApp();
    Engine::Scene& scene = Engine::Scene::Current();
    // An empty scene under the game's name lets the switch be seen without building the game.
    scene.Register(Gameplay::SceneNames::Game, [] {});
    Step();
    const Ref<Kit::ProgressBar> bar = scene.Find<Kit::ProgressBar>();
    const Ref<CoroutinesOwner> routineHost = CoroutinesOwner::Instance();
    EXPECT_EQ(bar->Value(), 0);

    // The limit keeps a start-up that never completes from hanging the test.
    for (int frame = 0; frame < 600 && !Initializer::Instance().IsInitialized(); ++frame) {
        Step();
    }
    // This wait and the next bracket the second: still the splash at 0.9, the game at 1.1.
    Wait(0.9f);
    EXPECT_EQ(scene.ActiveName(), Gameplay::SceneNames::Splash);
    EXPECT_EQ(bar->Value(), 1);

    Wait(0.2f);
    EXPECT_EQ(scene.ActiveName(), Gameplay::SceneNames::Game);
    // The bar goes with its scene, but the coroutine host has to outlive it.
    EXPECT_FALSE(bar);
    EXPECT_TRUE(routineHost);
    EXPECT_NE(Engine::EventSystem::Current(), nullptr);
}

} // namespace

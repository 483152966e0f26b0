/*
 * Builds the loading screen, the core objects that outlive it and the loader that replaces it.
 * Each completed start-up step reaches the view through the initializer's event, and the end of
 * the start-up is awaited separately by the skin preload and the loader.
 */
#include "game/scenes/splash_scene.hpp"

#include "game/scenes/scene_loader.hpp"
#include "game/scenes/splash_screen_view.hpp"
#include "game/scenes/start_up_steps.hpp"
#include "game/skins/skins_installer.hpp"
#include "framework/core/core_canvas.hpp"
#include "framework/core/coroutines_owner.hpp"
#include "framework/core/delayed_action.hpp"
#include "framework/core/dont_destroy_on_load.hpp"
#include "framework/core/initializer.hpp"
#include "framework/core/main_thread_dispatcher.hpp"
#include "toolkit/kit/widgets.hpp"

namespace Gameplay {

using namespace ExQiv::Core;

Initializer& MakeCore(Initializer::StepGroups steps) {
    GameObject& core = GameObject::Create("Core");
    core.Add<DontDestroyOnLoad>();
    core.Add<CoroutinesOwner>();
    core.Add<MainThreadDispatcher>();
    GameObject& canvas = Kit::MakeCanvas(core, "CoreCanvas", Kit::SortOrder::Core).Object();
    // Added last, because it starts the steps at once: the routine host and the dispatcher are in
    // place by then.
    return core.Add<Initializer>(canvas.Add<ExQiv::Core::UI::CoreCanvas>(), std::move(steps), true);
}

void BuildSplashScene() {
    SplashScreenView& view = MakeSplashScreen();
    Initializer& initializer = MakeCore(StartUpSteps());
    initializer.InitializationStepCompleted.Subscribe(view, &SplashScreenView::OnInitializationStepCompleted);
    // The loader awaits the same condition and then its default delay of one second, so the
    // preload begins before the game scene is loaded.
    DelayedAction::Until(
        view, [] { return Initializer::Instance().IsInitialized(); }, Skins::PreloadSavedSkin);
    GameObject::Create("SceneLoader").Add<Core::SceneLoader>();
}

} // namespace Gameplay

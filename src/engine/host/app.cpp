/*
 * Carries one run of the game from its data folder to its teardown. `Step` takes the engine's
 * systems through a frame in a fixed order, in which later phases rely on what earlier ones did.
 * Focus, pause and quit are kept as flags here and passed to the scene when they change.
 */
#include "engine/host/app.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/fatal_error.hpp"
#include "engine/core/time.hpp"
#include "engine/gui/gui_context.hpp"
#include "engine/input/input.hpp"
#include "engine/routines/routine_scheduler.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tween_player.hpp"

#include <fmt/format.h>

namespace Engine {

App::App(Host& host, AppSettings settings) : _host(host), _settings(std::move(settings)) {
    Static<App*>() = this;
    std::error_code error;
    // A folder that exists already is no error.
    std::filesystem::create_directories(_settings.dataFolder, error);
    if (error) {
        throw FatalError(
            fmt::format("Can't make the data folder {}: {}", _settings.dataFolder.string(), error.message()));
    }
}

App::~App() {
    // The scene goes while every facade that its components may call is still there.
    Scene& scene = Scene::Current();
    scene.DestroyObjects(true);
    // Routines and tweens may still refer to destroyed objects, so they go before the memory does.
    Static<RoutineScheduler>().StopAll();
    Static<TweenPlayer>().Clear();
    scene.FreeDestroyed();
    EndLifetime();
}

App& App::Current() {
    return *Static<App*>();
}

Area App::SafeArea() const {
    const Vec4 insets = _settings.safeAreaInsets;
    // On a screen of 1080 x 1920 with 40 pixels taken at the bottom and 90 at the top, the area
    // runs from (0, 40) to (1080, 1830).
    return {{insets.x, insets.y}, Vec2(_host.ScreenSize()) - Vec2(insets.z, insets.w)};
}

void App::Step(float seconds) {
    if (_isPaused) {
        Time::SkipRealTime(seconds);
        return;
    }
    Scene& scene = Scene::Current();
    RoutineScheduler& routines = Static<RoutineScheduler>();

    Time::BeginFrame(seconds);
    scene.LoadIfRequested();
    Debug::ThrowIfFatal();
    Input::BeginFrame();
    // Between these two, so that the tools see fresh input and take their presses before the
    // game's handlers look for them.
    Static<GuiContext>().RunFrame();
    InputPhase.Raise();
    scene.FixedUpdate();
    scene.StartNewComponents();
    scene.Update();
    routines.Update();
    Static<TweenPlayer>().Update();
    AnimationPhase.Raise();
    // What this frame has made or shown so far is started before it is first drawn.
    scene.StartNewComponents();
    scene.LateUpdate();
    routines.Sweep();
    // Waits until the updates and routines are through, as they may still hold pointers to what
    // was destroyed during the frame.
    scene.FreeDestroyed();
    LayoutPhase.Raise();
    Debug::ThrowIfFatal();
}

void App::SetFocus(bool hasFocus) {
    // The new value is stored before the scene hears of it, and setting the same value again
    // notifies nobody.
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        Scene::Current().NotifyFocus(hasFocus);
    }
}

void App::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) != isPaused) {
        Scene::Current().NotifyPause(isPaused);
    }
}

void App::RequestQuit() {
    bool mayQuit = true;
    // The handlers share one flag, so a single one can keep the app open.
    QuitRequested.Raise(&mayQuit);
    if (mayQuit) {
        Quit();
    }
}

void App::Quit() {
    // Set first, so that a repeated call, even from a callback below, does nothing.
    if (!std::exchange(_hasQuit, true)) {
        SetPaused(true);
        Scene::Current().NotifyQuit();
    }
}

} // namespace Engine

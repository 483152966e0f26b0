/*
 * Runs the application's own step of the start-up: it applies the device settings, counts the
 * session in the saved block, and creates the two trackers that live on across scenes. The routine
 * first lets one frame pass. The constructor reads and checks the settings, so a bad frame rate is
 * reported before the routine runs.
 */
#include "framework/core/application_initialization.hpp"

#include "framework/analysis/analytics.hpp"
#include "framework/core/application_data_block.hpp"
#include "framework/core/application_focus_tracker.hpp"
#include "framework/core/initializer.hpp"
#include "framework/core/session_tracker.hpp"
#include "framework/io/saves.hpp"
#include "framework/logging/log.hpp"
#include "engine/host/app.hpp"

namespace ExQiv::Core::ScriptableObjects::Initialization {
namespace {

void CountSession() {
    auto& block = Core::IO::DataBlocks::ApplicationDataBlock::Get();
    // This must be tested before the increment, as 0 means that no session has been counted yet.
    // The first start queues the device report and saves 1; the second finds 1, queues nothing and
    // saves 2.
    if (block.sessionNumber == 0) {
        Initializer::Instance().AddApplicationPostAction([] { Analytics::SendTechData(); });
    }
    // At the largest int the count stays where it is, because overflow of a signed integer is
    // undefined behaviour.
    if (block.sessionNumber < std::numeric_limits<int>::max()) {
        ++block.sessionNumber;
    }
    Saves::Save(block);
}

// `Tracker` must be a component type. Each tracker gets an object of its own, which a scene change
// does not destroy.
template <class Tracker>
void CreateLasting(std::string name) {
    GameObject::Create(std::move(name)).Add<Tracker>().Object().KeepAcrossScenes();
}

} // namespace

ApplicationInitialization::ApplicationInitialization(const Engine::JsonReader& settings)
    : _targetFramerate(settings.Get("target_framerate", 30)),
      _screenSleepTimeout(settings.Get("screen_sleep_timeout", NeverSleep)),
      _multiTouchEnabled(settings.Get("multi_touch_enabled", true)) {
    // A rate of 1 is accepted; 0 and negative rates are reported against the setting's own key.
    if (_targetFramerate < 1) {
        settings["target_framerate"].Fail("must be at least 1");
    }
}

Routine ApplicationInitialization::InitializeEnumerator() {
    co_await NextFrame();
    ApplySettings();
    CountSession();
    CreateLasting<SessionTracker>("SessionTracker");
    CreateLasting<ApplicationFocus::ApplicationFocusTracker>("ApplicationFocusTracker");
    Log::Info("Core", "Application was initialized.");
}

void ApplicationInitialization::ApplySettings() const {
    Engine::App& app = Engine::App::Current();
    app.SetTargetFrameRate(_targetFramerate);
    // Only -1 keeps the screen awake. Any other number, such as 30, merely allows sleep; it is not
    // passed on as a duration.
    app.GetHost().SetScreenSleepAllowed(_screenSleepTimeout != NeverSleep);
    app.GetHost().SetMultiTouchEnabled(_multiTouchEnabled);
}

} // namespace ExQiv::Core::ScriptableObjects::Initialization

/*
 * Prepares the analytics client as one step of the start-up. Log level and session timeout are set
 * first, then the routine waits for the dependency check, and collection is enabled last.
 */
#include "framework/analysis/initialization/firebase_initialization.hpp"

#include "framework/logging/log.hpp"
#include "services/services.hpp"

namespace ExQiv::Analysis::ScriptableObjects::Initialization {

// Without a setting the session timeout is 300 seconds, which is five minutes.
FirebaseInitialization::FirebaseInitialization(const Engine::JsonReader& settings)
    : _logLevel(
          settings["log_level"].AsEnum<Services::AnalyticsLogLevel>({"debug", "info", "warning", "error"})),
      _sessionTimeoutDuration(settings.Get("session_timeout_seconds", 300.0f)) {}

Routine FirebaseInitialization::InitializeEnumerator() {
    auto& client = Services::Get<Services::IAnalyticsClient>();
    client.SetLogLevel(_logLevel);
    client.SetSessionTimeout(_sessionTimeoutDuration);
    // The task is kept because it is used twice: to wait for its end, and afterwards to ask
    // whether it failed.
    const Services::Task dependencies = client.CheckAndFixDependencies();
    co_await dependencies.Completion();
    // This runs before the outcome is looked at, so a failed check changes the log message but
    // does not stop collection.
    client.EnableCollection();
    if (dependencies.IsFaulted()) {
        Log::Warning("Analysis",
                     "Firebase was initialized, but maybe not safe to use, because can't check and "
                     "fix dependencies.");
    } else {
        Log::Info("Analysis", "Firebase was initialized.");
    }
}

} // namespace ExQiv::Analysis::ScriptableObjects::Initialization

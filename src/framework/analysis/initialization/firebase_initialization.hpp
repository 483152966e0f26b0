#pragma once

#include "framework/core/initializable_step.hpp"
#include "services/analytics/analytics_client.hpp"
#include "engine/assets/json_reader.hpp"

namespace ExQiv::Analysis::ScriptableObjects::Initialization {

/// Starts the analytics client.
class FirebaseInitialization final : public Core::InitializableStep {
public:
    explicit FirebaseInitialization(const Engine::JsonReader& settings);

    Routine InitializeEnumerator() override;

private:
    Services::AnalyticsLogLevel _logLevel;
    /// Seconds.
    float _sessionTimeoutDuration;
};

/// The analytics client's debug view needs nothing on our platforms; the step keeps its place in the funnel.
class FirebaseDebugViewInitialization final : public Core::InitializableStep {
public:
    Routine InitializeEnumerator() override { co_await NextFrame(); }
};

} // namespace ExQiv::Analysis::ScriptableObjects::Initialization

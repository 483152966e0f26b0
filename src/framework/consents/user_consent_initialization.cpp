/*
 * Runs the consent flow as one step of the start-up, and enables Airflux tracking only after the
 * flow has ended.
 */
#include "framework/consents/user_consent_initialization.hpp"

#include "framework/advertisement/airflux_service.hpp"
#include "framework/logging/log.hpp"
#include "services/consent/user_consent_manager.hpp"

namespace ExQiv::Core::ScriptableObjects::Initialization {

Routine UserConsentInitialization::InitializeEnumerator() {
    const Services::Task flow;
    // The callback completes its own copy of `flow`, which wakes this routine because copies of a
    // task share one state.
    UCM::UserConsentManager::Instance().StartFlow([flow] { flow.Complete(true); });
    co_await flow.Completion();
    Advertisement::AirfluxService::EnableStartTracking();
    Log::Info("Core", "UserConsentManager was initialized.");
}

} // namespace ExQiv::Core::ScriptableObjects::Initialization

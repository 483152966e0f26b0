/*
 * Brings up the social client as one step of the start-up: the routine suspends until the client's
 * initialization has completed, and only then activates the app.
 */
#include "framework/analysis/initialization/facebook_initialization.hpp"

#include "framework/logging/log.hpp"
#include "services/services.hpp"
#include "services/social/social_client.hpp"

namespace ExQiv::Analysis::ScriptableObjects::Initialization {

Routine FacebookInitialization::InitializeEnumerator() {
    auto& client = Services::Get<Services::ISocialClient>();
    co_await client.Initialize().Completion();
    client.ActivateApp();
    Log::Info("Analysis", "Facebook was initialized.");
}

} // namespace ExQiv::Analysis::ScriptableObjects::Initialization

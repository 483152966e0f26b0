/*
 * Waits for the next frame and then loads the save image; the message is logged only if loading
 * does not throw.
 */
#include "framework/io/persistence_initialization.hpp"

#include "framework/io/persistence.hpp"
#include "framework/logging/log.hpp"

namespace ExQiv::IO::ScriptableObjects::Initialization {

Routine PersistenceInitialization::InitializeEnumerator() {
    co_await NextFrame();
    Persistence::Load();
    Log::Info("IO", "Persistence was initialized.");
}

} // namespace ExQiv::IO::ScriptableObjects::Initialization

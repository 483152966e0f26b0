/*
 * Runs `RateUs::Initialize` to its end within the step, with no waiting of its own.
 */
#include "framework/rating/rate_us_initialization.hpp"

#include "framework/rating/rate_us.hpp"

namespace ExQiv::Rating::ScriptableObjects::Initialization {

Routine RateUsInitialization::InitializeEnumerator() {
    RateUs::Instance().Initialize();
    co_return;
}

} // namespace ExQiv::Rating::ScriptableObjects::Initialization

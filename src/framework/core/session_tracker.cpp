/*
 * Measures play time as the distance from a starting moment, and publishes it every frame for
 * other code to read. A pause or quit adds the published count to the saved total.
 */
#include "framework/core/session_tracker.hpp"

#include "framework/core/application_data_block.hpp"
#include "framework/core/thread_safe_time.hpp"
#include "framework/io/saves.hpp"
#include "engine/core/time.hpp"

namespace ExQiv::Core {

void SessionTracker::Update() {
    ThreadSafeTime::SetUnscaledTimeFromLastFocus(
        static_cast<float>(Engine::Time::UnscaledNow() - _countingSince));
}

void SessionTracker::OnApplicationPause(bool isPaused) {
    // Resuming moves the starting moment, which leaves out the time in the background.
    isPaused ? StorePlayTime() : RestartCounting();
}

void SessionTracker::OnApplicationQuit() {
    StorePlayTime();
}

void SessionTracker::StorePlayTime() {
    auto& block = IO::DataBlocks::ApplicationDataBlock::Get();
    block.playTime += ThreadSafeTime::UnscaledTimeFromLastFocus();
    // A quit follows a pause, and must not add the same seconds again.
    RestartCounting();
    Saves::Save(block);
}

// Resets the published count too, because a quit may read it before the next `Update`.
void SessionTracker::RestartCounting() {
    _countingSince = Engine::Time::UnscaledNow();
    ThreadSafeTime::ResetUnscaledTimeFromLastFocus();
}

} // namespace ExQiv::Core

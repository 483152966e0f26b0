#pragma once

#include "engine/core/store.hpp"

#include <atomic>

namespace ExQiv::Core {

/// The seconds of play that are not yet in the save file.
class ThreadSafeTime final {
public:
    static float UnscaledTimeFromLastFocus() { return Engine::Static<ThreadSafeTime>()._seconds; }
    static void SetUnscaledTimeFromLastFocus(float seconds) {
        Engine::Static<ThreadSafeTime>()._seconds = seconds;
    }
    static void ResetUnscaledTimeFromLastFocus() { SetUnscaledTimeFromLastFocus(0); }

private:
    std::atomic<float> _seconds = 0;
};

} // namespace ExQiv::Core

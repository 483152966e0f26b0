#pragma once

#include "engine/scene/component.hpp"

namespace ExQiv::Core {

/// Counts the time in the foreground, and saves it when the app pauses or quits.
class SessionTracker final : public Engine::Component {
private:
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    void StorePlayTime();
    void RestartCounting();

    double _countingSince = 0;
};

} // namespace ExQiv::Core

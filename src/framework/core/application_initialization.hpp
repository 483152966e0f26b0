#pragma once

#include "framework/core/initializable_step.hpp"
#include "engine/assets/json_reader.hpp"

namespace ExQiv::Core::ScriptableObjects::Initialization {

/// Applies the app's settings, counts the session, and starts to track play time and focus.
/// It needs the save file.
class ApplicationInitialization final : public InitializableStep {
public:
    explicit ApplicationInitialization(const Engine::JsonReader& settings);

    Routine InitializeEnumerator() override;

private:
    static constexpr int NeverSleep = -1;

    void ApplySettings() const;

    int _targetFramerate;
    int _screenSleepTimeout;
    bool _multiTouchEnabled;
};

} // namespace ExQiv::Core::ScriptableObjects::Initialization

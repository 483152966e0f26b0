#pragma once

#include "framework/core/initializable_step.hpp"
#include "engine/assets/json_reader.hpp"

namespace ExQiv::Analysis::ScriptableObjects::Initialization {

/// Starts attribution. Its answer picks an ad rule, so it needs the remote configuration.
class AppsFlyerInitialization final : public Core::InitializableStep {
public:
    explicit AppsFlyerInitialization(const Engine::JsonReader& settings);

    Routine InitializeEnumerator() override;

private:
    std::string _devKey;
    std::string _appID;
    bool _logResponses;
    bool _setAppID;
};

} // namespace ExQiv::Analysis::ScriptableObjects::Initialization

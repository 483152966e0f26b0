#pragma once

#include "framework/core/initializable_step.hpp"
#include "framework/parameterization/configs_group.hpp"

namespace ExQiv::Parameterization::ScriptableObjects::Initialization {

/// Fetches and activates the remote configuration, fills `Configs`, and reports a change of the A/B group.
/// When the fetch fails, the values of an earlier run or the defaults hold.
class FirebaseRemoteConfigsInitialization final : public Core::InitializableStep {
public:
    FirebaseRemoteConfigsInitialization(const Engine::JsonReader& settings,
                                        std::vector<ConfigsGroup> defaultConfigsGroups);

    Routine InitializeEnumerator() override;

    /// For a designer who wants the fetched values forgotten. Throws where the client shows no such file.
    static std::filesystem::path LocateCacheFile();

private:
    std::chrono::milliseconds _cacheExpirationInDebug;
    std::chrono::milliseconds _cacheExpirationInProduction;
    std::chrono::milliseconds _fetchTimeout;
    bool _dontActivateRemoteConfigsInDebugBuilds;
    std::vector<ConfigsGroup> _defaultConfigsGroups;
};

} // namespace ExQiv::Parameterization::ScriptableObjects::Initialization

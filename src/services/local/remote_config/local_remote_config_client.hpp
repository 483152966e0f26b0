#pragma once

#include "services/remote_config/remote_config_client.hpp"
#include "engine/storage/data_file.hpp"

namespace Services::Local {

/// Fetches a JSON object of keys and values from a URL. What it has fetched and activated is kept in the data
/// folder's `remote_cache.json`.
class LocalRemoteConfigClient final : public IRemoteConfigClient, public Engine::Owner {
public:
    /// With `frameWaitsForFetch` a fetch always takes the same number of frames, however long it lasts.
    LocalRemoteConfigClient(std::string url, bool frameWaitsForFetch);

    Task RequestInstallationToken() override;
    Task SetSettings(RemoteConfigSettings settings) override;
    Task SetDefaults(DefaultValues defaults) override;
    Task Fetch() override;
    Task Activate() override;

    std::map<std::string, RemoteValue> AllValues() const override;
    FetchInfo Info() const override { return _info; }
    std::optional<std::filesystem::path> CacheFile() const override { return _cache.Path(); }

private:
    using Texts = std::map<std::string, std::string>;

    Routine RunFetch(Task task);
    bool IsFetchFresh() const;
    bool Accept(const std::optional<std::string>& document);
    void LoadCache();
    void SaveCache();

    std::string _url;
    bool _frameWaitsForFetch;
    Engine::DataFile _cache{"remote_cache.json"};
    RemoteConfigSettings _settings;
    DefaultValues _defaults;
    Texts _fetched;
    Texts _activated;
    FetchInfo _info;
};

} // namespace Services::Local

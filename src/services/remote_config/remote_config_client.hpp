#pragma once

#include "services/remote_config/remote_value.hpp"
#include "services/task.hpp"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>

namespace Services {

using DefaultValues = std::map<std::string, DefaultValue>;

struct RemoteConfigSettings {
    std::chrono::milliseconds fetchTimeout = std::chrono::minutes(1);
    /// A fetch that comes sooner after the last successful one asks no server.
    std::chrono::milliseconds minimumFetchInterval{0};
};

struct FetchInfo {
    enum class Status { Pending, Success, Failure };

    /// Of the last fetch that succeeded.
    std::chrono::system_clock::time_point fetchTime;
    Status lastFetchStatus = Status::Pending;
};

/// The service through which the game's rules are tuned after it has shipped. Fetched values are served
/// once they are activated, and from then on in later runs too.
class IRemoteConfigClient {
public:
    virtual ~IRemoteConfigClient() = default;

    /// Makes sure that this installation has its token. The token is a secret and stays inside the client.
    virtual Task RequestInstallationToken() = 0;
    virtual Task SetSettings(RemoteConfigSettings settings) = 0;
    virtual Task SetDefaults(DefaultValues defaults) = 0;
    virtual Task Fetch() = 0;
    virtual Task Activate() = 0;

    /// The activated values, and the defaults of all other keys.
    virtual std::map<std::string, RemoteValue> AllValues() const = 0;
    virtual FetchInfo Info() const = 0;

    /// Where it keeps its values between runs; none on a platform that hides that.
    virtual std::optional<std::filesystem::path> CacheFile() const = 0;
};

} // namespace Services

/*
 * Brings up the remote configuration at start and publishes its values to the shared sets. The
 * routine configures the client, gives it the defaults, fetches, activates and then copies the
 * client's values, sorted by source, into `Configs`. Around the activation it compares the A/B
 * group and queues analytics events for a change. The steps depend on their order, and the sets
 * other than the defaults stay unreadable until the last one.
 */
#include "framework/parameterization/firebase_remote_configs_initialization.hpp"

#include "framework/analysis/analytics.hpp"
#include "framework/core/initializer.hpp"
#include "framework/logging/log.hpp"
#include "framework/parameterization/configs.hpp"
#include "framework/parameterization/remote_config_value.hpp"
#include "services/services.hpp"
#include "engine/host/app.hpp"
#include "engine/storage/json_text.hpp"

#include <fmt/format.h>

namespace ExQiv::Parameterization::ScriptableObjects::Initialization {
namespace {

using namespace std::chrono_literals;
using Analysis::ABGroupActionType;

constexpr const char* Module = "Parameterization";
constexpr const char* NoGroup = "default";

Services::IRemoteConfigClient& Client() {
    return Services::Get<Services::IRemoteConfigClient>();
}

// Takes fractions: 0.5 with a unit of one hour gives 1800000 milliseconds. The upper bound keeps
// the result far inside the range of the millisecond count.
std::chrono::milliseconds ReadDuration(const Engine::JsonReader& json, std::chrono::milliseconds unit) {
    const auto count = json.As<double>();
    if (count < 0 || count > 1e6) {
        json.Fail("must be from 0 to 1000000");
    }
    return std::chrono::round<std::chrono::milliseconds>(count * unit);
}

Routine RequestInstallationToken() {
    const Services::Task request = Client().RequestInstallationToken();
    co_await request.Completion();
    // A failed request only logs a warning, so start-up goes on without a token.
    if (request.IsFaulted()) {
        Log::Warning(Module, "Firebase Installations is not available, so we cant display token here...");
    } else {
        Log::Info(Module, "The installation token was obtained.");
    }
}

std::string CurrentGroup() {
    try {
        // Asks the client directly because `Configs` isn't filled yet when the groups are
        // compared.
        return RemoteConfigValue(ConfigsNames::ABGroup, Client().AllValues()[ConfigsNames::ABGroup])
            .AsJsonString();
    } catch (const Engine::JsonError& error) {
        // The value stays activated, so failing here would fail every later start before it could be mended.
        Log::Error(Module, fmt::format("The A/B group counts as \"{}\": {}", NoGroup, error.what()));
        return NoGroup;
    }
}

void QueueGroupEvent(ABGroupActionType action, const std::string& group) {
    // The default group means no group, so moving from it to "b" queues only an `Add`, and moving
    // back only a `Remove`.
    if (group != NoGroup) {
        Core::Initializer::Instance().AddAbGroupPostAction(
            [=] { Analytics::Firebase::SendABGroupChanged(action, group); });
    }
}

Configs::Parameters::Values ClientValues(std::optional<ValueSource> onlyFrom = {}) {
    Configs::Parameters::Values values;
    for (const auto& [key, value] : Client().AllValues()) {
        // Without a filter, values of every source pass.
        if (!onlyFrom || value.source == onlyFrom) {
            values[key] = std::make_shared<RemoteConfigValue>(key, value);
        }
    }
    return values;
}

void LogSet(std::string text, const Configs::Parameters& set) {
    // `All` throws on an unfilled set, so a set must be initialized before it is logged.
    text += set.All().empty() ? " is empty." : ":";
    for (const auto& [key, value] : set.All()) {
        text += fmt::format("\n{}: {}", key, value->ToString());
    }
    Log::Info(Module, text);
}

void PublishValues() {
    Configs::Remote().Initialize(ClientValues(ValueSource::Remote));
    Configs::Static().Initialize(ClientValues(ValueSource::Static));
    // Unfiltered, so the values in force also include defaults for keys that have no remote value.
    Configs::Actual().Initialize(ClientValues());

    Log::Info(Module, "Firebase RemoteConfigs was initialized");
    LogSet("Default parameters", Configs::Default());
    LogSet("Remote parameters", Configs::Remote());
    LogSet("Actual parameters", Configs::Actual());
    LogSet("Static parameters", Configs::Static());
}

} // namespace

FirebaseRemoteConfigsInitialization::FirebaseRemoteConfigsInitialization(
    const Engine::JsonReader& settings, std::vector<ConfigsGroup> defaultConfigsGroups)
    : _cacheExpirationInDebug(ReadDuration(settings["cache_expiration_in_debug_hours"], 1h)),
      _cacheExpirationInProduction(ReadDuration(settings["cache_expiration_in_production_hours"], 1h)),
      _fetchTimeout(ReadDuration(settings["fetch_timeout_seconds"], 1s)),
      _dontActivateRemoteConfigsInDebugBuilds(settings.Get<bool>("dont_activate_in_debug_builds")),
      _defaultConfigsGroups(std::move(defaultConfigsGroups)) {}

Routine FirebaseRemoteConfigsInitialization::InitializeEnumerator() {
    const bool isDebugBuild = Engine::App::Current().Settings().isDebugBuild;
    const auto cacheExpiration = isDebugBuild ? _cacheExpirationInDebug : _cacheExpirationInProduction;
    co_await RequestInstallationToken();
    // The timeout and cache expiration have to be in place before `Fetch`, which they govern.
    co_await Client().SetSettings({_fetchTimeout, cacheExpiration}).Completion();

    // Collected once and used for both the client and `Configs`, so the two hold the same
    // defaults. A repeated inline key stops start-up here, before the client receives any.
    const Services::DefaultValues defaults = CollectDefaults(_defaultConfigsGroups);
    co_await Client().SetDefaults(defaults).Completion();
    Configs::Default().Initialize(defaults);

    co_await Client().Fetch().Completion();
    // Fetched values take effect only on activation, so this still sees the group of the previous
    // activation.
    const std::string oldGroup = CurrentGroup();
    // When a debug build skips activation, both readings of the group agree and no event is
    // queued; the values activated earlier stay in force.
    if (!(isDebugBuild && _dontActivateRemoteConfigsInDebugBuilds)) {
        co_await Client().Activate().Completion();
    }
    if (const std::string newGroup = CurrentGroup(); newGroup != oldGroup) {
        QueueGroupEvent(ABGroupActionType::Remove, oldGroup);
        QueueGroupEvent(ABGroupActionType::Add, newGroup);
    }
    // Has to follow the activation, as the sets are copies and don't pick up later changes in the
    // client.
    PublishValues();
}

std::filesystem::path FirebaseRemoteConfigsInitialization::LocateCacheFile() {
    // A client without a cache file leads to the error below, which names the host's type.
    if (const auto file = Client().CacheFile()) {
        return *file;
    }
    const Engine::Host& platform = Engine::App::Current().GetHost();
    throw std::runtime_error(
        fmt::format("Current platform ({0}) is not supported", Engine::ShortTypeName(typeid(platform))));
}

} // namespace ExQiv::Parameterization::ScriptableObjects::Initialization

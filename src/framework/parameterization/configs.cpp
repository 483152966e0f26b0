/*
 * Holds the four sets of configuration values and guards access to them. Each set lives in one
 * shared static and must be initialized before it is read. `FallBackToDefault` connects them: when
 * a value in force can't be read, it looks to the shipped defaults for a replacement.
 */
#include "framework/parameterization/configs.hpp"

#include "framework/logging/log.hpp"
#include "framework/parameterization/default_config_value.hpp"
#include "framework/parameterization/remote_config_value.hpp"
#include "services/services.hpp"

#include <fmt/format.h>

namespace ExQiv::Parameterization::Configs {
namespace {

struct Sets {
    Parameters defaults;
    Parameters remote;
    Parameters statics;
    Parameters actual;
};

} // namespace

const Parameters::Values& Parameters::All() const {
    // Only a set that was never initialized throws; one initialized with no values is valid and
    // empty.
    if (!_values) {
        throw std::logic_error("The remote configuration was read before it was initialized.");
    }
    return *_values;
}

const ConfigValue& Parameters::Get(const std::string& key) const {
    const auto found = All().find(key);
    if (found == All().end()) {
        throw std::out_of_range(fmt::format("The remote configuration has no key \"{}\".", key));
    }
    return *found->second;
}

void Parameters::Initialize(const Services::DefaultValues& defaults) {
    Values values;
    for (const auto& [key, value] : defaults) {
        values[key] = std::make_shared<DefaultConfigValue>(key, value);
    }
    Initialize(std::move(values));
}

Parameters& Default() {
    return Engine::Static<Sets>().defaults;
}

Parameters& Remote() {
    return Engine::Static<Sets>().remote;
}

Parameters& Static() {
    return Engine::Static<Sets>().statics;
}

Parameters& Actual() {
    return Engine::Static<Sets>().actual;
}

std::unique_ptr<ConfigValue> FallBackToDefault(const std::string& key, const std::runtime_error& error) {
    if (Get(key).Source() != ValueSource::Remote || !Default().All().contains(key)) {
        // Rethrows the exception being handled, which is why this may only be called from inside a
        // catch block.
        throw;
    }
    Log::Error("Parameterization", fmt::format("A remote value gives way to its default: {}", error.what()));
    const auto& shipped = dynamic_cast<const DefaultConfigValue&>(Default().Get(key));
    // A `DefaultConfigValue` reads only as the kind it holds: an integer 5 would refuse `AsFloat`.
    // The served form goes through the same class as the remote values.
    return std::make_unique<RemoteConfigValue>(key, shipped.AsServed());
}

Services::FetchInfo FetchInfo() {
    return Services::Get<Services::IRemoteConfigClient>().Info();
}

} // namespace ExQiv::Parameterization::Configs

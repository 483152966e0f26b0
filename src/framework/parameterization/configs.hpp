#pragma once

#include "framework/parameterization/config_value.hpp"
#include "framework/parameterization/configs_names.hpp"
#include "services/remote_config/remote_config_client.hpp"

#include <map>

/// The tunable rules of the game, by key. A start-up step fills them once; they don't change afterwards.
namespace ExQiv::Parameterization::Configs {

/// One set of values.
class Parameters final {
public:
    using Values = std::map<std::string, std::shared_ptr<const ConfigValue>>;

    /// Both throw before the set is filled, and `Get` also for a key that it lacks.
    const Values& All() const;
    const ConfigValue& Get(const std::string& key) const;

    /// For the start-up step, and for tools that run without it.
    void Initialize(Values values) { _values = std::move(values); }
    void Initialize(const Services::DefaultValues& defaults);

private:
    std::optional<Values> _values;
};

/// The shipped defaults.
Parameters& Default();
/// The values that came from the server.
Parameters& Remote();
/// The values that the client made up itself.
Parameters& Static();
/// The values in force.
Parameters& Actual();

inline const ConfigValue& Get(const std::string& key) {
    return Actual().Get(key);
}

/// For `Read`: logs why the remote value of `key` is of no use and gives the shipped default. Called while
/// `error` is being handled; throws it on when there is no default to fall back on.
std::unique_ptr<ConfigValue> FallBackToDefault(const std::string& key, const std::runtime_error& error);

/// `Read(key, &ConfigValue::AsFloat)` is `Get(key).AsFloat()` for those who must go on: a remote value that
/// `read` refuses with a `std::runtime_error` is logged, and the shipped default holds.
template <class Reader>
auto Read(const std::string& key, Reader read) {
    try {
        return std::invoke(read, Get(key));
    } catch (const std::runtime_error& error) {
        return std::invoke(read, *FallBackToDefault(key, error));
    }
}

/// `Read` for a record or a list.
template <class T>
T ReadObject(const std::string& key) {
    return Read(key, &ConfigValue::AsDeserializedObject<T>);
}

Services::FetchInfo FetchInfo();

} // namespace ExQiv::Parameterization::Configs

namespace Configs = ExQiv::Parameterization::Configs;
using ExQiv::Parameterization::ConfigValue;

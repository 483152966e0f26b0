#pragma once

#include "services/event_parameter.hpp"
#include "services/remote_config/remote_config_client.hpp"
#include "engine/assets/json_reader.hpp"

namespace ExQiv::Parameterization {

/// An object whose JSON text is the default of a key.
class StringByScriptableObject {
public:
    virtual ~StringByScriptableObject() = default;

    virtual std::string ToString() const = 0;
};

/// A key with its default.
struct KeyValueData {
    using Value = std::variant<bool, std::int64_t, double, std::string,
                               std::shared_ptr<const StringByScriptableObject>>;

    std::string key;
    Value value;
};

namespace ScriptableObjects::Initialization {

/// Works out the defaults of some keys. They win over inline ones.
class CalculatableConfigsScriptableObject {
public:
    virtual ~CalculatableConfigsScriptableObject() = default;

    /// Keys and their JSON texts.
    virtual Services::TextParameters GetConfigs() const = 0;
};

/// Defaults of the remote configuration that belong together.
struct ConfigsGroup {
    std::string name;
    std::vector<KeyValueData> inlineConfigs;
    std::vector<std::shared_ptr<const CalculatableConfigsScriptableObject>> calculatableConfigs;
};

/// A group for each JSON file in a folder of the assets. A file is an object from key to default, in which a
/// list or a record stands for its JSON text.
std::vector<ConfigsGroup> LoadConfigsGroups(const std::filesystem::path& folder);

/// Throws when two inline defaults have the same key.
Services::DefaultValues CollectDefaults(const std::vector<ConfigsGroup>& groups);

} // namespace ScriptableObjects::Initialization
} // namespace ExQiv::Parameterization

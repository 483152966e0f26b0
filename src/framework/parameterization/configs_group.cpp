/*
 * Loads the shipped defaults from JSON files and merges them into one map. Each file becomes a
 * group whose members turn into typed values by their JSON kind. `CollectDefaults` then joins the
 * groups in two passes, inline values first and calculated ones over them.
 */
#include "framework/parameterization/configs_group.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/fatal_error.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace ExQiv::Parameterization::ScriptableObjects::Initialization {
namespace {

KeyValueData::Value ReadDefault(const Engine::JsonReader& json) {
    const Json& value = json.Value();
    if (value.is_boolean()) {
        return json.As<bool>();
    }
    // Must precede `is_number`, which is also true for integers: 5 stays an integer, while 5.0
    // becomes a double.
    if (value.is_number_integer()) {
        return json.As<std::int64_t>();
    }
    if (value.is_number()) {
        return json.As<double>();
    }
    return value.is_structured() ? value.dump() : json.As<std::string>();
}

ConfigsGroup ReadGroup(const std::filesystem::path& file) {
    ConfigsGroup group{.name = file.stem()};
    for (const auto& [key, value] : Engine::JsonReader::FromFile(file).Members()) {
        group.inlineConfigs.push_back({key, ReadDefault(value)});
    }
    return group;
}

Services::DefaultValue Resolve(const KeyValueData::Value& value) {
    return std::visit(
        [](const auto& held) -> Services::DefaultValue {
            // Only the pointer alternative has `->ToString()`, so objects become text here and the
            // plain values pass through unchanged.
            if constexpr (requires { held->ToString(); }) {
                return held->ToString();
            } else {
                return held;
            }
        },
        value);
}

} // namespace

std::vector<ConfigsGroup> LoadConfigsGroups(const std::filesystem::path& folder) {
    const std::filesystem::path path = Engine::Resources::Path(folder);
    std::error_code error;
    // The set sorts the paths, since directory iteration has no specified order; groups therefore
    // come out in the same order for the same files.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(path, error), {});
    if (error) {
        throw Engine::FatalError(path.string() + ": can't be read");
    }
    std::vector<ConfigsGroup> groups;
    for (const std::filesystem::path& file : files) {
        if (file.extension() == ".json") {
            groups.push_back(ReadGroup(file));
        }
    }
    return groups;
}

Services::DefaultValues CollectDefaults(const std::vector<ConfigsGroup>& groups) {
    Services::DefaultValues defaults;
    for (const ConfigsGroup& group : groups) {
        for (const auto& [key, value] : group.inlineConfigs) {
            // `emplace` keeps the first value and reports a repeat. Keys must be unique across all
            // groups, and the error names the group where the second one was met.
            if (!defaults.emplace(key, Resolve(value)).second) {
                throw Engine::FatalError(
                    fmt::format("The remote defaults \"{}\" repeat the key \"{}\".", group.name, key));
            }
        }
    }
    // A separate pass, so a calculated value replaces an inline one even from a later group.
    // Assignment also means that, of two providers giving the same key, the last wins.
    for (const ConfigsGroup& group : groups) {
        for (const auto& provider : group.calculatableConfigs) {
            for (const auto& [key, text] : provider->GetConfigs()) {
                defaults[key] = text;
            }
        }
    }
    return defaults;
}

} // namespace ExQiv::Parameterization::ScriptableObjects::Initialization

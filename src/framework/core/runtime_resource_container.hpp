#pragma once

#include "engine/assets/resources.hpp"
#include "engine/core/store.hpp"

#include <optional>

namespace ExQiv::Core {

/// The framework's configuration assets, each loaded once, when it is first asked for. Such a record has a
/// `ResourcePath`, which names its JSON file under the assets, and a `static T Read(const JsonReader&)`.
class RuntimeResourceContainer final {
public:
    template <class Configuration>
    static const Configuration& Get() {
        auto& asset = Engine::Static<std::optional<Configuration>>();
        if (!asset) {
            asset =
                Engine::Resources::Load<Configuration>(std::string(Configuration::ResourcePath) + ".json");
        }
        return *asset;
    }

    template <class Configuration>
    static void Set(Configuration replacement) {
        Engine::Static<std::optional<Configuration>>() = std::move(replacement);
    }
};

} // namespace ExQiv::Core

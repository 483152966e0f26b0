#pragma once

#include "engine/assets/json_reader.hpp"

namespace ExQiv::Core::ScriptableObjects {

/// The pictures of the countdown timer, as paths under the assets.
struct IconsConfiguration {
    static constexpr const char* ResourcePath = "ExQiv/Configs/IconsConfig";

    std::string timer;
    /// Announces an interstitial.
    std::string adMegaphone;

    static IconsConfiguration Read(const Engine::JsonReader& json) {
        return {json.Get<std::string>("timer"), json.Get<std::string>("ad_megaphone")};
    }
};

} // namespace ExQiv::Core::ScriptableObjects

#pragma once

#include "game/level/level_json.hpp"

namespace Gameplay {

struct LevelEditorSettings {
    static constexpr const char* ResourcePath = "editor/settings.json";

    /// The folder of the table on which levels are edited and tried.
    std::string theme;
    /// One for each pair of node handles, so a level has at most this many bands.
    std::vector<Color> pairColors;
    /// What a new level starts as.
    Level::Parameters levelParameters;

    static LevelEditorSettings Read(const Engine::JsonReader& json) {
        return {json.Get<std::string>("theme"), json.Get<std::vector<Color>>("pair_colors"),
                LevelJson::Read(json["new_level"])};
    }
};

} // namespace Gameplay

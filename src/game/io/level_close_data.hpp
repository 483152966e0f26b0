#pragma once

#include "framework/io/data_block.hpp"

namespace Gameplay::IO {

/// The level that was being played when the app went to the background.
struct LevelCloseData final : ExQiv::IO::DataBlock {
    int levelNumber = 0;
    /// The level's ID.
    std::string levelName;
    std::string levelType;
    /// Seconds since the level's start.
    int time = 0;
    bool wasHintActivated = false;
    std::string themeName;
    int cancelsCount = 0;

    void Describe(JsonFields& field) override {
        field("level_number", levelNumber);
        field("level_name", levelName);
        field("level_type", levelType);
        field("time", time);
        field("was_hint_activated", wasHintActivated);
        field("theme_name", themeName);
        field("cancels_count", cancelsCount);
    }
};

} // namespace Gameplay::IO

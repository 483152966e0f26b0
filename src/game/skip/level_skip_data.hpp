#pragma once

#include "framework/io/data_block.hpp"

namespace Gameplay {

struct LevelSkipData final : ExQiv::IO::DataBlock {
    void Describe(JsonFields& field) override {
        field("loseCount", loseCount);
        field("autoSkipCount", autoSkipCount);
        field("buttonSkipCount", buttonSkipCount);
        field("windowSkipCount", windowSkipCount);
    }

    /// Since the last win.
    int loseCount = 0;
    // The skips taken through each offer.
    int autoSkipCount = 0;
    int buttonSkipCount = 0;
    int windowSkipCount = 0;
};

/// Stored from the moment at which a skip is paid, with a video or one of the free skips, until its win:
/// a game that is closed just then still owes the skip.
struct PaidSkipData final : ExQiv::IO::DataBlock {
    void Describe(JsonFields& field) override { field("level_number", levelNumber); }

    int levelNumber = 0;
};

} // namespace Gameplay

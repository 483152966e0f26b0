#pragma once

#include "framework/io/data_block.hpp"

namespace ExQiv::Advertisement::IO::DataBlocks {

struct AdvertisingDataBlock final : ExQiv::IO::DataBlock {
    /// The highest level number, from 1, for which a level has been built.
    int currentLevelIndex = 0;

    void Describe(JsonFields& field) override { field("current_level_index", currentLevelIndex); }
};

} // namespace ExQiv::Advertisement::IO::DataBlocks

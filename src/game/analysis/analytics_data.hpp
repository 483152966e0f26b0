#pragma once

#include "framework/io/data_block.hpp"

namespace Analysis {

struct AnalyticsData final : ExQiv::IO::DataBlock {
    /// Since the last win.
    int currentLevelLossesCount = 0;

    void Describe(JsonFields& field) override { field("currentLevelLossesCount", currentLevelLossesCount); }
};

} // namespace Analysis

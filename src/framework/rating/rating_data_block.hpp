#pragma once

#include "framework/io/data_block.hpp"
#include "framework/rating/local_time.hpp"

namespace ExQiv::Rating::IO::DataBlocks {

struct RatingDataBlock final : ExQiv::IO::DataBlock {
    /// The store's page was opened, or its in-app review launched.
    bool isNativeUIWasUsed = false;
    bool isRatedInCustomUI = false;
    /// Prompts started so far.
    int impressionsCount = 0;
    LocalTime::Point lastShowTime = LocalTime::Minimum;

    /// The saved block.
    static RatingDataBlock& Get();

    void Describe(JsonFields& field) override;
    ExQiv::IO::DataVersion Version() const override;
};

} // namespace ExQiv::Rating::IO::DataBlocks

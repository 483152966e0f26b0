#pragma once

#include "framework/io/data_block.hpp"

namespace ExQiv::Core::IO::DataBlocks {

struct ApplicationDataBlock final : ExQiv::IO::DataBlock {
    /// How often the app has been started, this start included.
    int sessionNumber = 0;
    /// Seconds.
    float playTime = 0;

    /// The saved block.
    static ApplicationDataBlock& Get();

    void Describe(JsonFields& field) override {
        field("session_number", sessionNumber);
        field("play_time", playTime);
    }
};

} // namespace ExQiv::Core::IO::DataBlocks

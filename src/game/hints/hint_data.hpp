#pragma once

#include "framework/io/data_block_names.hpp"
#include "framework/io/saves.hpp"

namespace UI {

struct HintData final : ExQiv::IO::DataBlock {
    /// The saved block.
    static HintData& Get() { return Saves::GetOrDefault<HintData>(DataBlockNames::HintData); }

    void Describe(JsonFields& field) override {
        field("is_locked", isLocked);
        field("count", count);
    }

    bool isLocked = true;
    /// The hints in stock.
    int count = 0;
};

} // namespace UI

/*
 * Stores one number under the key "stepsPassed", 0 in a new block.
 */
#pragma once

#include "framework/io/data_block.hpp"

namespace UI {

struct TutorialData final : ExQiv::IO::DataBlock {
    void Describe(JsonFields& field) override { field("stepsPassed", stepsPassed); }

    int stepsPassed = 0;
};

} // namespace UI

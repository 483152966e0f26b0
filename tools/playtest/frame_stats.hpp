#pragma once

#include "engine/core/json.hpp"

#include <vector>

namespace Playtest {

/// How long frames took, in milliseconds.
struct FrameStats {
    std::vector<double> logic;
    std::vector<double> render;

    /// Those times in short, and what the running app holds now.
    Json Report() const;
};

/// The value that `share` of all `values` do not exceed; 0 for none.
double Percentile(std::vector<double> values, double share);

} // namespace Playtest

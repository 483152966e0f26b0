#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Engine {

/// For counters that come from a file or a remote value, and so may be anything: the sum stops at the ends
/// of the range.
constexpr int SaturatingAdd(int value, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value + amount, Limits::min(), Limits::max()));
}

} // namespace Engine

/*
 * Formats a length of time as hours, minutes and seconds, to a ten-millionth of a second.
 */
#pragma once

#include <fmt/format.h>

#include <chrono>

namespace Kelvro::Common {

/// Such as "00:00:00.5000000"; whole seconds have no fraction.
inline std::string TimeSpanText(std::chrono::duration<double> span) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Rounding before the split lets a carry reach the larger fields: 59.99999999 seconds gives
    // "00:01:00".
    const std::chrono::hh_mm_ss time(std::chrono::round<Ticks>(span));
    const std::int64_t ticks = time.subseconds().count();
    return fmt::format("{:02}:{:02}:{:02}{}", time.hours().count(), time.minutes().count(),
                       time.seconds().count(), ticks == 0 ? "" : fmt::format(".{:07}", ticks));
}

} // namespace Kelvro::Common

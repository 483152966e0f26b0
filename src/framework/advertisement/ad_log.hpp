#pragma once

#include "framework/logging/log.hpp"

/// The modules under which the ads write to the log.
namespace ExQiv::Advertisement {

inline constexpr const char* LogModule = "Advertisement";
inline constexpr const char* FacadeLogModule = "Advertising";
inline constexpr const char* MediaSourceLogModule = "MediaSourceAd";

} // namespace ExQiv::Advertisement

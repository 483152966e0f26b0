#pragma once

#include "services/mediation/ad_info.hpp"

/// What the senders of a paid impression have in common.
namespace ExQiv::Analysis::AdRevenue {

inline constexpr const char* Currency = "USD";

/// False for a negative revenue, with a line in the log that names `sdk` unless that is empty.
bool MayBeSent(const Services::AdInfo& adInfo, std::string_view sdk = {});

/// Where the ad mediation places the player.
std::string CountryCode();

} // namespace ExQiv::Analysis::AdRevenue

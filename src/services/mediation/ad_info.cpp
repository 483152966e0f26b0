/*
 * Renders ads, errors and rewards as short texts, and gives each ad format its code.
 */
#include "services/mediation/ad_info.hpp"

#include <fmt/format.h>

#include <array>

namespace Services {

const char* FormatCode(AdFormat format) {
    // Indexed by the enumerator, so the order must match `AdFormat`: `Interstitial` is 1 and gives
    // "INTER". `at` throws for a value outside the array.
    return std::array{"BANNER", "INTER", "REWARDED"}.at(static_cast<std::size_t>(format));
}

std::string AdInfo::ToString() const {
    return fmt::format("[ad unit: {}, format: {}, network: {}, placement: {}, revenue: {}]", adUnitIdentifier,
                       adFormat, networkName, placement, revenue);
}

std::string AdError::ToString() const {
    return fmt::format("[code: {}, message: {}]", code, message);
}

std::string AdReward::ToString() const {
    return fmt::format("Reward: {} {}", amount, label);
}

} // namespace Services

/*
 * Checks shared by the ad revenue senders: whether a revenue may be reported, and which country
 * goes with it.
 */
#include "framework/analysis/ad_revenue.hpp"

#include "framework/logging/log.hpp"
#include "services/mediation/mediation_client.hpp"
#include "services/services.hpp"

#include <fmt/format.h>

namespace ExQiv::Analysis::AdRevenue {

bool MayBeSent(const Services::AdInfo& adInfo, std::string_view sdk) {
    // Zero passes. With sdk "Facebook" the log line reads "event to Facebook was canceled", with
    // an empty one "event was canceled".
    if (adInfo.revenue >= 0) {
        return true;
    }
    Log::Info("Analysis", fmt::format("Sending analytics ad revenue event{}{} was canceled, "
                                      "because ad revenue is below zero. Revenue: {}",
                                      sdk.empty() ? "" : " to ", sdk, adInfo.revenue));
    return false;
}

std::string CountryCode() {
    const auto* mediation = Services::Find<Services::IMediationClient>();
    // Without a mediation client or its configuration the country is an empty string.
    const auto configuration = mediation ? mediation->Configuration() : std::nullopt;
    return configuration ? configuration->countryCode : "";
}

} // namespace ExQiv::Analysis::AdRevenue

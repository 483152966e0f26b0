/*
 * Logs attribution events and ad revenue through `Record`, which joins typed and text parameters
 * into one list.
 */
#include "services/local/local_attribution_client.hpp"

#include "services/local/event_log.hpp"

namespace Services::Local {
namespace {

// The texts come last, and the event log keeps the last value of a repeated name, so an additional
// "currency" would replace the one from the revenue record.
void Record(const std::string& name, EventParameters parameters, const TextParameters& texts) {
    for (const auto& [key, text] : texts) {
        parameters.push_back({key, text});
    }
    EventLog::Write("attribution", name, parameters);
}

} // namespace

void LocalAttributionClient::SendEvent(const std::string& name, const TextParameters& values) {
    Record(name, {}, values);
}

void LocalAttributionClient::LogAdRevenue(const AttributedRevenue& revenue,
                                          const TextParameters& additional) {
    Record("ad_revenue",
           {{"monetization_network", revenue.monetizationNetwork},
            {"mediation_network", revenue.mediationNetwork},
            {"currency", revenue.currency},
            {"revenue", revenue.revenue}},
           additional);
}

} // namespace Services::Local

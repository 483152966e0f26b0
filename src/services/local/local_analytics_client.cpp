/*
 * Passes each event with its parameters unchanged to the event log, under the service name
 * "analytics".
 */
#include "services/local/local_analytics_client.hpp"

#include "services/local/event_log.hpp"

namespace Services::Local {

void LocalAnalyticsClient::LogEvent(const std::string& name, const EventParameters& parameters) {
    EventLog::Write("analytics", name, parameters);
}

} // namespace Services::Local

/*
 * Sends events straight to the log under "analytics", and lets the dependency check complete after
 * the usual latency with no work behind it.
 */
#include "services/local/analytics/local_analytics_client.hpp"

#include "services/local/answer_later.hpp"
#include "services/local/event_log.hpp"

namespace Services::Local {

Task LocalAnalyticsClient::CheckAndFixDependencies() {
    return AnswerLater(*this);
}

void LocalAnalyticsClient::LogEvent(const std::string& name, const EventParameters& parameters) {
    EventLog::Write("analytics", name, parameters);
}

} // namespace Services::Local

/*
 * Logs app events under "social"; its initialisation has nothing to set up and merely completes
 * after the latency.
 */
#include "services/local/analytics/local_social_client.hpp"

#include "services/local/answer_later.hpp"
#include "services/local/event_log.hpp"

namespace Services::Local {

Task LocalSocialClient::Initialize() {
    return AnswerLater(*this);
}

void LocalSocialClient::ActivateApp() {
    EventLog::Write("social", "activate_app");
}

void LocalSocialClient::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                    const EventParameters& parameters) {
    EventParameters all = parameters;
    // Tests whether there is a value, not what it is, so a sum of 0 is logged too.
    if (valueToSum) {
        all.push_back({"value_to_sum", *valueToSum});
    }
    EventLog::Write("social", name, all);
}

} // namespace Services::Local

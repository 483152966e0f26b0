/*
 * Logs events under "attribution" and, if a media source was given, plays the server's replies
 * some frames later. Initialize must come before Start, which needs the listener; without one,
 * Start writes its log entry and stops there.
 */
#include "services/local/analytics/local_attribution_client.hpp"

#include "services/local/answer_later.hpp"
#include "services/local/event_log.hpp"

namespace Services::Local {
namespace {

// Works on its own copy of the parameters and adds the texts after them. A key that is in both is
// kept twice.
void Record(const std::string& name, EventParameters parameters, const TextParameters& texts) {
    for (const auto& [key, text] : texts) {
        parameters.push_back({key, text});
    }
    EventLog::Write("attribution", name, parameters);
}

} // namespace

void LocalAttributionClient::Start() {
    EventLog::WriteJson("attribution", "start", {{"customer_user_id", _customerUserId}, {"debug", _isDebug}});
    if (!_mediaSource || !_listener) {
        return;
    }
    AnswerLater(*this, [this] {
        RequestResponse.Raise(200, "OK");
        // An install that no campaign brought has no media source at all.
        Json data{{"is_organic", *_mediaSource == "organic"}};
        // "organic" yields only is_organic as true. A source such as "summer" yields is_organic as
        // false and media_source as "summer".
        if (*_mediaSource != "organic") {
            data["media_source"] = *_mediaSource;
        }
        _listener->OnConversionDataSuccess(data.dump());
    });
}

void LocalAttributionClient::SendEvent(const std::string& name, const TextParameters& values) {
    Record(name, {}, values);
    if (_mediaSource) {
        AnswerLater(*this, [this] { InAppResponse.Raise(200, "OK"); });
    }
}

// Only logs: unlike SendEvent, it raises no response.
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

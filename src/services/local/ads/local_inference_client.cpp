/*
 * Logs each call under "inference" and answers every request with the result chosen at
 * construction, whatever its parameters hold. All calls pass through TrackEvent, so the log keeps
 * them in the order they were made.
 */
#include "services/local/ads/local_inference_client.hpp"

#include "services/local/answer_later.hpp"
#include "services/local/event_log.hpp"

namespace Services::Local {
namespace {

// Error leaves the switch for the return below it, the one result here that carries a message.
InferenceResult ResultOf(InferenceAnswer answer) {
    switch (answer) {
    case InferenceAnswer::Show:
        return {InferenceResult::Kind::Show};
    case InferenceAnswer::Skip:
        return {InferenceResult::Kind::Skip};
    case InferenceAnswer::Default:
        return {InferenceResult::Kind::DefaultPolicy};
    case InferenceAnswer::Error:
        break;
    }
    return {InferenceResult::Kind::Failure, "The model did not answer"};
}

} // namespace

void LocalInferenceClient::StartTracking() {
    TrackEvent("start_tracking", Json::object());
}

void LocalInferenceClient::SetContext(const std::string& name, int value) {
    TrackEvent("set_context", {{name, value}});
}

void LocalInferenceClient::SetUserProperty(const std::string& name, const std::string& value) {
    TrackEvent("set_user_property", {{name, value}});
}

void LocalInferenceClient::TrackEvent(const std::string& name, const Json& parameters) {
    EventLog::WriteJson("inference", name, parameters);
}

void LocalInferenceClient::RequestInterstitialInference(
    const Json& parameters, std::function<void(const InferenceResult&)> onAnswer) {
    TrackEvent("request", parameters);
    // onAnswer is copied into the closure, because the request has long returned when the answer
    // comes some frames later.
    AnswerLater(*this, [=, this] { onAnswer(ResultOf(_answer)); });
}

} // namespace Services::Local

/*
 * Keeps a single answer, set at construction and never changed, and hands it back through a
 * callback instead of a return value. As an Owner the client also owns its pending answers, which
 * lapse when it ends.
 */
#pragma once

#include "services/inference/inference_client.hpp"
#include "services/local/local_settings.hpp"
#include "engine/core/owner.hpp"

namespace Services::Local {

/// Gives the one answer that "inference" in services.json names.
class LocalInferenceClient final : public IInferenceClient, public Engine::Owner {
public:
    explicit LocalInferenceClient(InferenceAnswer answer) : _answer(answer) {}

    void StartTracking() override;
    void SetContext(const std::string& name, int value) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void TrackEvent(const std::string& name, const Json& parameters) override;
    void RequestInterstitialInference(const Json& parameters,
                                      std::function<void(const InferenceResult&)> onAnswer) override;

private:
    InferenceAnswer _answer;
};

} // namespace Services::Local

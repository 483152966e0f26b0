#pragma once

#include "engine/core/json.hpp"

#include <functional>
#include <string>

namespace Services {

struct InferenceResult {
    enum class Kind { Show, Skip, DefaultPolicy, Failure };

    Kind kind;
    /// For a failure.
    std::string errorMessage;
};

/// A service that learns from impressions and progress whether this player should see an interstitial now.
/// Parameters are JSON objects.
class IInferenceClient {
public:
    virtual ~IInferenceClient() = default;

    virtual void StartTracking() = 0;
    virtual void SetContext(const std::string& name, int value) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void TrackEvent(const std::string& name, const Json& parameters) = 0;

    /// Always answers, later and on the main thread.
    virtual void RequestInterstitialInference(const Json& parameters,
                                              std::function<void(const InferenceResult&)> onAnswer) = 0;
};

} // namespace Services

#pragma once

#include "services/event_parameter.hpp"
#include "services/task.hpp"

namespace Services {

enum class AnalyticsLogLevel { Debug, Info, Warning, Error };

/// The service that receives all of the game's analytics events.
class IAnalyticsClient {
public:
    static constexpr const char* PurchaseEvent = "purchase";
    static constexpr const char* AdImpressionEvent = "ad_impression";

    virtual ~IAnalyticsClient() = default;

    virtual void SetLogLevel(AnalyticsLogLevel level) = 0;
    /// After this many seconds away, a return begins a new session.
    virtual void SetSessionTimeout(float seconds) = 0;
    /// Fails when something that the client needs is not available.
    virtual Task CheckAndFixDependencies() = 0;
    virtual void EnableCollection() = 0;

    /// The values are 64-bit integers, doubles and texts.
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

} // namespace Services

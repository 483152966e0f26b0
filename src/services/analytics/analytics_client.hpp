#pragma once

#include "services/event_parameter.hpp"

namespace Services {

/// The service that receives all of the game's analytics events.
class IAnalyticsClient {
public:
    static constexpr const char* PurchaseEvent = "purchase";
    static constexpr const char* AdImpressionEvent = "ad_impression";

    virtual ~IAnalyticsClient() = default;

    /// The values are 64-bit integers, doubles and texts.
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

} // namespace Services

#pragma once

#include "services/event_parameter.hpp"

namespace Services {

/// What one ad impression earned.
struct AttributedRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0;
};

/// The service that knows which campaign brought the player, and learns what became of them.
class IAttributionClient {
public:
    /// The name under which this service knows our ad mediation.
    static constexpr const char* MediationNetwork = "mediation";

    virtual ~IAttributionClient() = default;

    virtual void SendEvent(const std::string& name, const TextParameters& values) = 0;
    virtual void LogAdRevenue(const AttributedRevenue& revenue, const TextParameters& additional) = 0;
};

} // namespace Services

#pragma once

#include "services/event_parameter.hpp"
#include "engine/core/event.hpp"

namespace Services {

/// What one ad impression earned.
struct AttributedRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0;
};

/// Hears, on the main thread, what attribution finds out. The data are JSON objects as text.
class IConversionListener {
public:
    virtual ~IConversionListener() = default;

    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& /*error*/) {}
    virtual void OnAppOpenAttribution(const std::string& /*attributionData*/) {}
    virtual void OnAppOpenAttributionFailure(const std::string& /*error*/) {}
};

/// The service that knows which campaign brought the player, and learns what became of them.
class IAttributionClient {
public:
    /// The name under which this service knows our ad mediation.
    static constexpr const char* MediationNetwork = "mediation";

    virtual ~IAttributionClient() = default;

    virtual void SetDebug(bool isDebug) = 0;
    /// `listener` lasts for the rest of the run.
    virtual void Initialize(const std::string& devKey, const std::string& appId,
                            IConversionListener& listener) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void Start() = 0;

    virtual void SendEvent(const std::string& name, const TextParameters& values) = 0;
    virtual void LogAdRevenue(const AttributedRevenue& revenue, const TextParameters& additional) = 0;

    /// The status code and the description of the answer to its start, and to an event.
    Event<int, std::string> RequestResponse;
    Event<int, std::string> InAppResponse;
};

} // namespace Services

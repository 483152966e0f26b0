#pragma once

#include "services/analytics/analytics_client.hpp"

namespace Services::Local {

/// Writes its events to the event log.
class LocalAnalyticsClient final : public IAnalyticsClient {
public:
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
};

} // namespace Services::Local

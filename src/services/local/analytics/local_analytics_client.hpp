#pragma once

#include "services/analytics/analytics_client.hpp"

namespace Services::Local {

/// Writes its events to the event log.
class LocalAnalyticsClient final : public IAnalyticsClient, public Engine::Owner {
public:
    // It has neither a log nor sessions of its own, and collects from the start.
    void SetLogLevel(AnalyticsLogLevel) override {}
    void SetSessionTimeout(float) override {}
    void EnableCollection() override {}

    Task CheckAndFixDependencies() override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
};

} // namespace Services::Local

#pragma once

#include "services/attribution/attribution_client.hpp"

namespace Services::Local {

/// Writes its events to the event log; a revenue record is the event "ad_revenue".
class LocalAttributionClient final : public IAttributionClient {
public:
    void SendEvent(const std::string& name, const TextParameters& values) override;
    void LogAdRevenue(const AttributedRevenue& revenue, const TextParameters& additional) override;
};

} // namespace Services::Local

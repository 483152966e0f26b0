#pragma once

#include "framework/analysis/analytics_event.hpp"

namespace Services {
struct AdInfo;
}

/// Sends to the social app-events client.
namespace ExQiv::Analysis::Analytics::Facebook {

void SendEvent(const AnalyticsEvent& analyticsEvent);

/// Drops a negative revenue.
void SendAdRevenue(const Services::AdInfo& adInfo);
void ForceSendAdRevenue(const Services::AdInfo& adInfo);

} // namespace ExQiv::Analysis::Analytics::Facebook

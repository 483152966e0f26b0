#pragma once

#include "framework/analysis/analytics_event.hpp"

namespace Services {
struct AdInfo;
}

/// Sends to the attribution client.
namespace ExQiv::Analysis::Analytics::AppsFlyer {

/// Only the event's name is sent.
void SendEvent(const AnalyticsEvent& analyticsEvent);

/// Sends nothing unless the level is a milestone.
void SendLevelCompleted(int levelNumber);
void SendNewLevel(int levelNumber);

/// Drops a negative revenue.
void SendAdRevenue(const Services::AdInfo& adInfo);
void ForceSendAdRevenue(const Services::AdInfo& adInfo);

} // namespace ExQiv::Analysis::Analytics::AppsFlyer

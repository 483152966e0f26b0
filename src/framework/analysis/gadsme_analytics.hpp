#pragma once

#include "framework/analysis/analytics_event.hpp"

/// Reports what happens to the ads in the scene to the analytics client.
namespace ExQiv::Analysis::Gadsme::GadsmeAnalytics {

/// Once a run.
void Initialize();

void Send(AnalyticsEvent analyticsEvent);

} // namespace ExQiv::Analysis::Gadsme::GadsmeAnalytics

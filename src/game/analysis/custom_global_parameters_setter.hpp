#pragma once

#include "framework/analysis/analytics.hpp"

namespace Game::Analysis {

/// Adds the started levels, the two switches and the stock of hints to every event.
class CustomGlobalParametersSetter final : public ExQiv::Analysis::IGlobalParametersSetter {
public:
    void SetParameters(ExQiv::Analysis::AnalyticsEvent& analyticsEvent) override;
};

} // namespace Game::Analysis

#pragma once

#include "services/local/ads/report_screen.hpp"
#include "services/mediation/ad_info.hpp"

#include <map>

namespace Services::Local {

/// What the local mediation has done in this run, for its debugger screens.
class AdStatistics final {
public:
    void CountRequest(AdFormat format) { ++_totals[format].requests; }
    void CountFailure(AdFormat format, const AdError& error);
    void CountImpression(AdFormat format, const AdInfo& info);

    ReportSection Summary(AdFormat format, bool isLoaded) const;
    /// The newest first.
    Report RecentAds() const;

private:
    struct Totals {
        int requests = 0;
        int failures = 0;
        int impressions = 0;
        double revenue = 0;
        std::string lastError = "none";
    };

    std::map<AdFormat, Totals> _totals;
    Report _recentAds;
    int _adsShown = 0;
};

} // namespace Services::Local

/*
 * Keeps running totals for each ad format and a short list of the latest ads, and formats both as
 * report sections. The counting methods feed the totals, and an impression also adds a section to
 * the list. Everything is held in memory only.
 */
#include "services/local/ads/ad_statistics.hpp"

#include "engine/core/bool_text.hpp"
#include "engine/core/time.hpp"

#include <fmt/format.h>

namespace Services::Local {
namespace {

constexpr std::size_t RecentAdsKept = 20;

std::string Dollars(double amount) {
    // Four decimals, because one impression earns very little: 0.0002 would read as $0.00 with
    // two.
    return fmt::format("${:.4f}", amount);
}

} // namespace

void AdStatistics::CountFailure(AdFormat format, const AdError& error) {
    // The first access to a format creates its entry with zero counts.
    ++_totals[format].failures;
    _totals[format].lastError = fmt::format("{}: {}", error.code, error.message);
}

void AdStatistics::CountImpression(AdFormat format, const AdInfo& info) {
    ++_totals[format].impressions;
    _totals[format].revenue += info.revenue;

    // The number goes on counting after older ads have left the list, so the titles stay unique.
    const ReportSection ad{fmt::format("Ad {}: {}", ++_adsShown, info.adFormat),
                           {{"Shown", fmt::format("{:.0f} s after the start", Engine::Time::UnscaledNow())},
                            {"Network", info.networkName},
                            {"Placement", info.placement.empty() ? "none" : info.placement},
                            {"Revenue", Dollars(info.revenue)}}};
    _recentAds.insert(_recentAds.begin(), ad);
    // The newest ad is in front, so cutting the tail drops the oldest: the 21st ad pushes out the
    // first.
    _recentAds.resize(std::min(_recentAds.size(), RecentAdsKept));
}

ReportSection AdStatistics::Summary(AdFormat format, bool isLoaded) const {
    // A const method cannot use the map's operator[], which inserts. A format that has not been
    // counted reads as zeros and "none".
    const Totals totals = _totals.contains(format) ? _totals.at(format) : Totals();
    return {FormatCode(format),
            {{"Loaded", Engine::BoolText(isLoaded)},
             {"Requests", fmt::to_string(totals.requests)},
             {"Impressions", fmt::to_string(totals.impressions)},
             {"Revenue", Dollars(totals.revenue)},
             {"Failures", fmt::to_string(totals.failures)},
             {"Last error", totals.lastError}}};
}

Report AdStatistics::RecentAds() const {
    return _recentAds.empty() ? Report{{"No ad has been shown yet"}} : _recentAds;
}

} // namespace Services::Local

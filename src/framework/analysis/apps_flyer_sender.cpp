/*
 * Reports level progress and ad revenue to the attribution client, and does nothing towards it
 * when none is found. Level completions are limited to a fixed list, while SendNewLevel reports
 * whatever level it is given. Public revenue calls check the sign first; ForceSendAdRevenue relies
 * on its caller having done so.
 */
#include "framework/analysis/apps_flyer_sender.hpp"

#include "framework/analysis/ad_revenue.hpp"
#include "framework/analysis/analytics.hpp"
#include "services/attribution/attribution_client.hpp"
#include "services/services.hpp"
#include "engine/core/debug.hpp"

#include <fmt/format.h>

namespace ExQiv::Analysis::Analytics::AppsFlyer {
namespace {

using Services::IAttributionClient;

constexpr const char* Sdk = "AppsFlyer";
// Must stay in ascending order, because SendLevelCompleted looks levels up by binary search.
constexpr std::array LevelsToSend{1,   3,   4,   7,   10,  12,  20,  29,  39,  47,  54,  66,   81,   100, 149,
                                  200, 250, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000, 1500, 2000};

} // namespace

void SendEvent(const AnalyticsEvent& analyticsEvent) {
    if (auto* client = Services::Find<IAttributionClient>()) {
        client->SendEvent(analyticsEvent.Name(), {});
        TryLogEvent(Sdk, analyticsEvent);
    }
}

void SendLevelCompleted(int levelNumber) {
    // Level 7 is in the list and sends "Complete_level_7"; level 5 is not and sends nothing.
    if (std::ranges::binary_search(LevelsToSend, levelNumber)) {
        SendEvent(AnalyticsEvent(fmt::format("Complete_level_{0}", levelNumber)));
        Engine::Debug::Log(fmt::format("[AppsflyerAnalytics] send complete level {0}", levelNumber));
    }
}

void SendNewLevel(int levelNumber) {
    if (auto* client = Services::Find<IAttributionClient>()) {
        client->SendEvent("new_level", {{"level_number", std::to_string(levelNumber)}});
        Engine::Debug::Log(fmt::format("[AppsflyerAnalytics] send new_level_{0}", levelNumber));
    }
}

void SendAdRevenue(const Services::AdInfo& adInfo) {
    if (AdRevenue::MayBeSent(adInfo, Sdk)) {
        ForceSendAdRevenue(adInfo);
    }
}

void ForceSendAdRevenue(const Services::AdInfo& adInfo) {
    auto* client = Services::Find<IAttributionClient>();
    if (!client) {
        return;
    }
    // The event only collects parameters and serves the log line; its name is not passed to the
    // client.
    AnalyticsEvent event("af_revenue");
    event.WithParameter("ad_unit", adInfo.adUnitIdentifier)
        .WithParameter("ad_type", adInfo.adFormat)
        .WithParameter("placement", adInfo.placement)
        .WithParameter("country", AdRevenue::CountryCode());
    client->LogAdRevenue(
        {adInfo.networkName, IAttributionClient::MediationNetwork, AdRevenue::Currency, adInfo.revenue},
        ToAppsFlyerParameters(event.Parameters()));
    // The value is added after the call, so it appears in the log line but not among the extra
    // parameters; the client gets the revenue in its first argument.
    TryLogEvent(Sdk, event.WithParameter("value", adInfo.revenue));
}

} // namespace ExQiv::Analysis::Analytics::AppsFlyer

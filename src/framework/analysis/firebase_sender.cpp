/*
 * Builds the events for the analytics client and sends them through SendTogether, which adds the
 * global parameters and writes the log. Most senders only fill in a name and parameters; the three
 * video ad events share SendVideoEvent. Ad revenue goes out as two events in one batch. Since the
 * global parameters are added last, an event that already carries one of their names makes the
 * send throw.
 */
#include "framework/analysis/firebase_sender.hpp"

#include "framework/analysis/ad_revenue.hpp"
#include "framework/analysis/analytics.hpp"
#include "services/analytics/analytics_client.hpp"
#include "services/services.hpp"
#include "engine/network/reachability.hpp"

#include <fmt/format.h>

namespace ExQiv::Analysis::Analytics::Firebase {
namespace {

using Services::IAnalyticsClient;
namespace Names = AnalyticsEventsNames;

constexpr const char* Sdk = "Firebase";

/// Sends all of the events or, when the global parameters don't fit one of them, none.
void SendTogether(std::vector<AnalyticsEvent> events) {
    IAnalyticsClient* client = Services::Find<IAnalyticsClient>();
    if (!client) {
        return;
    }
    // Finished for the whole batch before the first send: if a duplicate name throws here, no
    // event has gone out yet. Merging this with the next loop could send half a batch.
    std::ranges::for_each(events, AddGlobalParameters);
    for (const AnalyticsEvent& event : events) {
        client->LogEvent(event.Name(), ToFirebaseParameters(event.Parameters()));
    }
    // Logged in a pass of its own, after the client has been given the whole batch, with the
    // global parameters included.
    for (const AnalyticsEvent& event : events) {
        TryLogEvent(Sdk, event);
    }
}

void SendVideoEvent(const char* name, const std::string& adType, const std::string& placement,
                    const std::optional<std::string>& network, const char* result) {
    AnalyticsEvent event(name);
    event.WithParameter("ad_type", adType).WithParameter("placement", placement);
    // The parameter is left out when there is no network; an empty network name is still sent.
    if (network) {
        event.WithParameter("network", *network);
    }
    // The connection is looked up at the moment of sending and sent as 1 or 0, so it describes the
    // time of the report.
    SendEvent(event.WithParameter("result", result)
                  .WithParameter("connection", Engine::IsNetworkReachable() ? 1 : 0));
}

const char* ResultText(AdWatchResult watchResult) {
    switch (watchResult) {
    case AdWatchResult::Cancelled:
        return "canceled";
    case AdWatchResult::Watched:
        return "watched";
    case AdWatchResult::Clicked:
        return "clicked";
    }
    // Reached only by a number outside the listed values. It throws while the arguments of
    // SendVideoEvent are prepared, so nothing is sent.
    throw std::out_of_range(fmt::format("watchResult is out of range: {}", static_cast<int>(watchResult)));
}

} // namespace

void SendEvent(AnalyticsEvent analyticsEvent) {
    SendTogether({std::move(analyticsEvent)});
}

void SendTechData(int ram, const std::string& gpuName, const std::string& cpuName, int cpuCores,
                  int cpuFrequency, Engine::IVec2 screenResolution, float screenDensity) {
    SendEvent(AnalyticsEvent(Names::TechData)
                  .WithParameter("ram", ram)
                  .WithParameter("gpu_name", gpuName)
                  .WithParameter("cpu_name", cpuName)
                  .WithParameter("cpu_cores", cpuCores)
                  .WithParameter("cpu_freq", cpuFrequency)
                  .WithParameter("resolution", fmt::format("{0}x{1}", screenResolution.x, screenResolution.y))
                  .WithParameter("density", screenDensity));
}

void SendTechnical(int stepNumber, const std::string& stepName, bool isFirstStart) {
    SendEvent(AnalyticsEvent(Names::Technical)
                  .WithParameter("step_name", fmt::format("{0}_{1}", stepNumber, stepName))
                  .WithParameter("first_start", isFirstStart ? 1 : 0));
}

void SendABGroupChanged(ABGroupActionType actionType, const std::string& groupName) {
    SendEvent(AnalyticsEvent(Names::ABGroup)
                  .WithParameter("action", actionType == ABGroupActionType::Remove ? "remove" : "add")
                  .WithParameter("ab_group_name", groupName));
}

void SendVideoAdsAvailable(const std::string& adType, const std::string& placement, bool isLoaded) {
    // No network is given here, so the event has no "network" parameter, unlike the two below.
    SendVideoEvent(Names::VideoAdsAvailable, adType, placement, {}, isLoaded ? "success" : "not_available");
}

void SendVideoAdsStarted(const std::string& adType, const std::string& placement, const std::string& network,
                         bool isStarted) {
    SendVideoEvent(Names::VideoAdsStarted, adType, placement, network, isStarted ? "start" : "cancel");
}

void SendVideoAdsWatch(const std::string& adType, const std::string& placement, const std::string& network,
                       AdWatchResult watchResult) {
    SendVideoEvent(Names::VideoAdsWatch, adType, placement, network, ResultText(watchResult));
}

// The star count is sent as it comes, without a range check.
void SendRateUs(const std::string& showReason, int selectedStars) {
    SendEvent(AnalyticsEvent(Names::RateUs)
                  .WithParameter("show_reason", showReason)
                  .WithParameter("rate_result", selectedStars));
}

void SendPopup(const std::string& id, const std::string& showReason, const std::string& result) {
    SendEvent(AnalyticsEvent(Names::Popup)
                  .WithParameter("pop_up_id", id)
                  .WithParameter("show_reason", showReason)
                  .WithParameter("result", result));
}

void SendSettingsAction(const std::string& action) {
    SendEvent(AnalyticsEvent(Names::Settings).WithParameter("action", action));
}

void SendOpenWindow(const std::string& windowId) {
    SendEvent(AnalyticsEvent(Names::OpenWindow).WithParameter("window_id", windowId));
}

void SendAdRevenue(const Services::AdInfo& adInfo) {
    // For direct calls. Analytics::SendAdRevenue makes its own check and calls the Force variant
    // instead.
    if (AdRevenue::MayBeSent(adInfo, Sdk)) {
        ForceSendAdRevenue(adInfo);
    }
}

void ForceSendAdRevenue(const Services::AdInfo& adInfo) {
    // One impression becomes a purchase event and an ad impression event, both with the full
    // revenue as "value", so adding up the two events counts it twice. Sending them as one batch
    // keeps a parameter conflict in either from letting the other through alone.
    SendTogether({AnalyticsEvent(IAnalyticsClient::PurchaseEvent)
                      .WithParameter("adUnitIdentifier", adInfo.adUnitIdentifier)
                      .WithParameter("currency", AdRevenue::Currency)
                      .WithParameter("networkName", adInfo.networkName)
                      .WithParameter("value", adInfo.revenue)
                      .WithParameter("location", AdRevenue::CountryCode()),
                  AnalyticsEvent(IAnalyticsClient::AdImpressionEvent)
                      .WithParameter("ad_platform", "AppLovin")
                      .WithParameter("ad_source", adInfo.networkName)
                      .WithParameter("ad_unit_name", adInfo.adUnitIdentifier)
                      .WithParameter("ad_format", adInfo.adFormat)
                      .WithParameter("value", adInfo.revenue)
                      .WithParameter("currency", AdRevenue::Currency)});
}

} // namespace ExQiv::Analysis::Analytics::Firebase

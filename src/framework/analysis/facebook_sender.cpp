/*
 * Sends app events to the social client with an optional sum, and reports ad revenue as a purchase
 * event. Both paths end in Send, which does nothing without a client.
 */
#include "framework/analysis/facebook_sender.hpp"

#include "framework/analysis/ad_revenue.hpp"
#include "framework/analysis/analytics.hpp"
#include "services/services.hpp"
#include "services/social/social_client.hpp"

namespace ExQiv::Analysis::Analytics::Facebook {
namespace {

constexpr const char* Sdk = "Facebook";
constexpr double SmallestRevenue = 0.01;

// Takes the event by value, so that the sum can be added for the log line after the client has
// received it separately.
void Send(AnalyticsEvent event, std::optional<float> valueToSum) {
    if (auto* client = Services::Find<Services::ISocialClient>()) {
        client->LogAppEvent(event.Name(), valueToSum, ToFacebookParameters(event.Parameters()));
        TryLogEvent(Sdk, valueToSum ? event.WithParameter("value", *valueToSum) : event);
    }
}

} // namespace

void SendEvent(const AnalyticsEvent& analyticsEvent) {
    Send(analyticsEvent, std::nullopt);
}

void SendAdRevenue(const Services::AdInfo& adInfo) {
    if (AdRevenue::MayBeSent(adInfo, Sdk)) {
        ForceSendAdRevenue(adInfo);
    }
}

void ForceSendAdRevenue(const Services::AdInfo& adInfo) {
    Send(AnalyticsEvent("fb_mobile_purchase")
             .WithParameter("fb_content_type", adInfo.adFormat)
             .WithParameter("fb_content_id", adInfo.networkName)
             .WithParameter("fb_currency", AdRevenue::Currency),
         static_cast<float>(std::max(adInfo.revenue, SmallestRevenue)));
}

} // namespace ExQiv::Analysis::Analytics::Facebook

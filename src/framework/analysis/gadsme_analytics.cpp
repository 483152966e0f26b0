/*
 * Turns the signals of the in-game ad client into analytics events. `Initialize` subscribes one
 * handler to each signal, except that an impression gets two: one sends the detailed event with
 * its revenue, the other reports a watched video ad. The placement handlers all come from
 * `PlacementEventSender`, which fixes the event name and the optional result when the subscription
 * is made. The events built here leave through `Send`, which passes them to the Firebase sender.
 */
#include "framework/analysis/gadsme_analytics.hpp"

#include "framework/advertisement/gadsme/gadsme_extensions.hpp"
#include "framework/analysis/firebase_sender.hpp"
#include "services/in_game_ads/in_game_ads_client.hpp"
#include "services/services.hpp"
#include "engine/host/app.hpp"
#include "engine/network/reachability.hpp"

namespace ExQiv::Analysis::Gadsme::GadsmeAnalytics {
namespace {

using namespace Advertisement::Gadsme;
using Services::AdPlacement;
using Services::ImpressionData;

void SendImpressionEvent(const ImpressionData& impression) {
    Send(AnalyticsEvent("gadsme_ads_impression")
             .WithParameter("format", impression.format.name)
             .WithParameter("ad_type", GadsmeExtensions::GetAdType(impression.format))
             .WithParameter("connection", Engine::IsNetworkReachable() ? 1 : 0)
             .WithParameter("placementId", impression.placementId)
             .WithParameter("currency", impression.currency)
             .WithParameter("revenue", impression.netRevenue)
             .WithParameter("line_item_type", impression.lineItemType)
             .WithParameter("country_code", impression.countryCode));
}

// An impression is always reported as `Watched`; this path produces neither `Cancelled` nor
// `Clicked`. The qualified call reaches the Firebase function with four arguments, not this
// function of the same name.
void SendVideoAdsWatch(const ImpressionData& impression) {
    Analytics::Firebase::SendVideoAdsWatch("gadsme", impression.format.name, "", AdWatchResult::Watched);
}

/// A handler that sends the event `name` about a placement, with `result` if there is one.
auto PlacementEventSender(const char* name, const char* result = nullptr) {
    // The captures are copies because the handler runs long after this function has returned. Only
    // the pointers are copied, not the text, so `name` and `result` must outlive the subscription,
    // as string literals do.
    return [=](const AdPlacement& placement) {
        AnalyticsEvent event(name);
        event.WithParameter("placement_name", GadsmeExtensions::GetIdentifierFromName(placement))
            .WithParameter("placementId", placement.PlacementId());
        // Without a result the parameter is left out entirely, rather than sent empty. The
        // visible, viewable and click events take this path.
        if (result) {
            event.WithParameter("result", result);
        }
        Send(event.WithParameter("format", placement.Format().name));
    };
}

} // namespace

void Initialize() {
    auto& client = Services::Get<Services::IInGameAdsClient>();
    const Engine::App& app = Engine::App::Current();
    client.Impression.Subscribe(app, SendImpressionEvent);
    client.Impression.Subscribe(app, SendVideoAdsWatch);
    // Both outcomes of a load share one event name and differ only in `result`, so the two can be
    // compared within a single event.
    client.PlacementLoaded.Subscribe(app, PlacementEventSender("gadsme_ads_load", "loaded"));
    client.PlacementLoadFailed.Subscribe(app, PlacementEventSender("gadsme_ads_load", "failed"));
    client.PlacementVisible.Subscribe(app, PlacementEventSender("gadsme_ads_visible"));
    client.PlacementViewable.Subscribe(app, PlacementEventSender("gadsme_ads_viewable"));
    client.PlacementClicked.Subscribe(app, PlacementEventSender("gadsme_ads_click"));
}

void Send(AnalyticsEvent analyticsEvent) {
    Analytics::Firebase::SendEvent(std::move(analyticsEvent));
}

} // namespace ExQiv::Analysis::Gadsme::GadsmeAnalytics

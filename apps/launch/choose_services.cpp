/*
 * Registers a local implementation for each service interface that the game asks for, from remote
 * config and ads to consent and haptics. Each Provide call hands over a unique_ptr under its
 * interface type, so the callers need not know the local class behind it. GameApp calls this once
 * its Engine::App exists and before StartApp.
 */
#include "launch/choose_services.hpp"

#include "services/local/ads/local_advertising_id_client.hpp"
#include "services/local/ads/local_bidding_client.hpp"
#include "services/local/ads/local_in_game_ads_client.hpp"
#include "services/local/ads/local_inference_client.hpp"
#include "services/local/ads/local_mediation_client.hpp"
#include "services/local/analytics/local_analytics_client.hpp"
#include "services/local/analytics/local_attribution_client.hpp"
#include "services/local/analytics/local_social_client.hpp"
#include "services/local/consent/local_consent_manager.hpp"
#include "services/local/device/local_app_id_provider.hpp"
#include "services/local/device/local_browser.hpp"
#include "services/local/device/local_notifications.hpp"
#include "services/local/device/local_review_client.hpp"
#include "services/local/device/rumble_haptics.hpp"
#include "services/local/event_log.hpp"
#include "services/local/remote_config/local_remote_config_client.hpp"
#include "services/services.hpp"

namespace Launch {

using namespace Services;
using namespace Services::Local;
using std::make_unique;

void ChooseServices(const LocalSettings& settings, RunKind run) {
    // Two clients differ between the run kinds: remote config takes this flag as it is, the
    // browser takes its opposite.
    const bool isStepped = run == RunKind::Stepped;
    // The log is opened before the first client is built, so a client can already write to it in
    // its constructor.
    EventLog::Open();
    Provide<IRemoteConfigClient>(make_unique<LocalRemoteConfigClient>(settings.remoteConfigUrl, isStepped));
    Provide<IAnalyticsClient>(make_unique<LocalAnalyticsClient>());
    Provide<IAttributionClient>(make_unique<LocalAttributionClient>(settings.mediaSource));
    Provide<ISocialClient>(make_unique<LocalSocialClient>());
    // Mediation, bidding and in-game ads all read the same `settings.ads`, so a change there
    // reaches all three.
    Provide<IMediationClient>(make_unique<LocalMediationClient>(settings.ads));
    Provide<IBiddingClient>(make_unique<LocalBiddingClient>(settings.ads));
    Provide<IInferenceClient>(make_unique<LocalInferenceClient>(settings.inference));
    Provide<IInGameAdsClient>(make_unique<LocalInGameAdsClient>(settings.ads));
    Provide<UCM::UserConsentManager>(make_unique<LocalConsentManager>());
    Provide<IAppIdProvider>(make_unique<LocalAppIdProvider>());
    Provide<IReviewClient>(make_unique<LocalReviewClient>());
    Provide<INotificationsClient>(make_unique<LocalNotificationsClient>());
    Provide<IPushMessagingClient>(make_unique<LocalPushMessagingClient>());
    // The flag is turned round here: Stepped passes false and Interactive passes true.
    Provide<IBrowser>(make_unique<LocalBrowser>(!isStepped));
    Provide<IAdvertisingIdClient>(make_unique<LocalAdvertisingIdClient>());
    Provide<IHaptics>(make_unique<RumbleHaptics>());
}

} // namespace Launch

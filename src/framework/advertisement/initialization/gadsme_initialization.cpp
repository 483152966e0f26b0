/*
 * Brings up the in-game ads in a single pass that awaits nothing. The service is initialized first
 * because its global config decides whether anything else happens. The outcome is published
 * through the service's state: Deactivated when the config switches the ads off, Activated once
 * the client, the audio and the analytics have been started in that order.
 */
#include "framework/advertisement/initialization/gadsme_initialization.hpp"

#include "framework/advertisement/gadsme/gadsme_audio_service.hpp"
#include "framework/advertisement/gadsme/gadsme_service.hpp"
#include "framework/analysis/gadsme_analytics.hpp"
#include "framework/consents/user_consents.hpp"
#include "services/in_game_ads/in_game_ads_client.hpp"
#include "services/services.hpp"

namespace ExQiv::Promotion::ScriptableObjects::Initialization {

using namespace Advertisement::Gadsme;

Routine GadsmeInitialization::InitializeEnumerator() {
    GadsmeService::Initialize();
    const Remotes::GadsmeGlobalConfig& config = GadsmeService::GlobalConfig();
    if (!config.active) {
        // The client, the audio service and the analytics are left untouched on this path.
        GadsmeService::SetState(GadsmeState::Deactivated);
        co_return;
    }
    // GDPR is declared to apply to every player, with no check of region, so the consent answer
    // must be settled before this step runs.
    Services::Get<Services::IInGameAdsClient>().Start({.gdprApplies = true,
                                                       .hasUserConsent = UserConsents::HasUserConsent(),
                                                       .maxConcurrentRequests = config.maxConcurrentRequests,
                                                       .maxActiveAdContent = config.maxActiveAdContent,
                                                       .videoAdsVolume = config.videoAdsVolume,
                                                       .watermarkOffset = _zOffset});
    GadsmeAudioService::Initialize();
    Analysis::Gadsme::GadsmeAnalytics::Initialize();
    // Set last, so that whoever sees Activated finds the three calls above already made.
    GadsmeService::SetState(GadsmeState::Activated);
}

} // namespace ExQiv::Promotion::ScriptableObjects::Initialization

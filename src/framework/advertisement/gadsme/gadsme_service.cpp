/*
 * Holds the in-game ads' remote settings, their start-up state and the media source's rule in one
 * static Data object. Initialize fills the settings at once, while the rule is taken later, when a
 * media source is known. The ad objects pull their entries from here, so Initialize has to run
 * before they do. The camera and event system are not stored but passed straight to the client.
 */
#include "framework/advertisement/gadsme/gadsme_service.hpp"

#include "framework/advertisement/advertising.hpp"
#include "framework/advertisement/media_sources/media_source_provider.hpp"
#include "framework/core/delayed_action.hpp"
#include "framework/parameterization/configs.hpp"
#include "services/in_game_ads/in_game_ads_client.hpp"
#include "services/services.hpp"

namespace ExQiv::Advertisement::Gadsme::GadsmeService {
namespace {

using namespace Remotes;
namespace MediaSourceProvider = Core::Advertisement::MediaSourceProvider;

// It is an Owner so that the delayed wait for the media source can be tied to it.
struct Data final : Engine::Owner {
    GadsmeState state = GadsmeState::None;
    GadsmeGlobalConfig global;
    GadsmeAdsConfigs<VisualAdConfig> visual;
    GadsmeAdsConfigs<InterstitialAudioAdConfig> interstitialAudio;
    GadsmeAdsConfigs<RewardedAudioAdConfig> rewardedAudio;
    std::optional<MediaSourceAd> mediaSourceAd;
};

Data& Current() {
    return Engine::Static<Data>();
}

template <class T>
void Read(const char* key, GadsmeAdsConfigs<T>& configs) {
    // Replaces the whole set, so nothing of an earlier read remains.
    configs = GadsmeAdsConfigs(Configs::ReadObject<std::vector<T>>(key));
}

void TakeMediaSourceAd() {
    // Keeps its own copy of the rule, which the checks below then use.
    Current().mediaSourceAd = MediaSourceProvider::MediaSourceAd();
    LogMediaSourceParameters("GadsmeService", *Current().mediaSourceAd);
}

} // namespace

void Initialize() {
    Data& data = Current();
    data.global = Configs::ReadObject<GadsmeGlobalConfig>(GadsmeKeys::GadsmeGlobalConfig);
    Read(GadsmeKeys::VisualAdsConfig, data.visual);
    Read(GadsmeKeys::InterstitialAudioAdsConfig, data.interstitialAudio);
    Read(GadsmeKeys::RewardedAudioAdsConfig, data.rewardedAudio);
    // The settings above do not wait for this. Until it has run, HasMediaSourceAd is false.
    DelayedAction::Until(data, MediaSourceProvider::HasMediaSource, TakeMediaSourceAd);
}

GadsmeState State() {
    return Current().state;
}

void SetState(GadsmeState state) {
    Current().state = state;
}

const GadsmeGlobalConfig& GlobalConfig() {
    return Current().global;
}

const GadsmeAdsConfigs<VisualAdConfig>& VisualAdsConfigs() {
    return Current().visual;
}

const GadsmeAdsConfigs<InterstitialAudioAdConfig>& InterstitialsAudioAdsConfigs() {
    return Current().interstitialAudio;
}

const GadsmeAdsConfigs<RewardedAudioAdConfig>& RewardedAudioAdsConfigs() {
    return Current().rewardedAudio;
}

bool HasMediaSourceAd() {
    return Current().mediaSourceAd.has_value();
}

bool IsMediaSourceAdActive() {
    // The first test guards the access to the optional, which is empty until a media source is
    // known.
    return HasMediaSourceAd() && Current().mediaSourceAd->isActive;
}

bool IsAllowed() {
    // Without an active rule the ads are allowed at any level. With one, the current level is held
    // against the rule's firstGadsmeLevel; the short circuit also keeps an empty optional from
    // being read.
    return !IsMediaSourceAdActive() || Current().mediaSourceAd->Allows(&MediaSourceAd::firstGadsmeLevel,
                                                                       Advertising::CurrentLevelIndex());
}

void SetCamera(Engine::Camera& camera) {
    Services::Get<Services::IInGameAdsClient>().SetCamera(camera);
}

void SetEventSystem(Engine::EventSystem& eventSystem) {
    Services::Get<Services::IInGameAdsClient>().SetEventSystem(eventSystem);
}

} // namespace ExQiv::Advertisement::Gadsme::GadsmeService

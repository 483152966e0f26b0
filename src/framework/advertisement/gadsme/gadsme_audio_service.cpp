/*
 * Runs the audio ads of the scene through the in-game ads client, with one Side for interstitial
 * ads and one for rewarded ads. Ad objects register themselves; Play picks one, TrySelect checks
 * it and switches off the other placements, and the client is told to start. The client's events
 * then drive the rest: playing marks the selected ad, and finishing clears it, notes the time and
 * brings the placements back. Both sides hear the same events and tell their own by the rewarded
 * flag, so Initialize must run before any ad is played.
 */
#include "framework/advertisement/gadsme/gadsme_audio_service.hpp"

#include "framework/core/delayed_action.hpp"
#include "services/in_game_ads/in_game_ads_client.hpp"
#include "services/services.hpp"
#include "engine/core/time.hpp"

namespace ExQiv::Advertisement::Gadsme::GadsmeAudioService {
namespace {

Services::IInGameAdsClient& Client() {
    return Services::Get<Services::IInGameAdsClient>();
}

/// The interstitial or the rewarded half of the service.
template <class Ad>
struct Side final : Engine::Owner {
    static constexpr bool IsRewarded = std::same_as<Ad, GadsmeRewardedAudioAd>;

    std::vector<Ref<Ad>> registeredAds;
    // Set by TrySelect and emptied by OnFinished, so that the client's events, which carry only a
    // flag, can be led back to an ad object.
    Ref<Ad> selected;
    Date lastTime;
    bool isReady = false;
    bool isPlaying = false;

    void Initialize() {
        Client().AudioAdReady.Subscribe(*this, [this](bool rewarded) { isReady |= rewarded == IsRewarded; });
        Client().AudioAdPlaying.Subscribe(*this, &Side::OnPlaying);
        Client().AudioAdFinished.Subscribe(*this, &Side::OnFinished);
    }

    // Drops the references to objects that are gone before handing out the list, so callers may
    // use each entry without a null check.
    std::vector<Ref<Ad>>& Ads() {
        std::erase_if(registeredAds, [](const Ref<Ad>& ad) { return !ad; });
        return registeredAds;
    }

    void Register(Ad& ad) {
        // An object that registers twice is still listed once.
        if (std::ranges::count(Ads(), Ref<Ad>(ad)) == 0) {
            registeredAds.emplace_back(ad);
        }
    }

    void Preload() const {
        // Playback of either kind holds back the preload, not just playback of this side's kind.
        if (!IsAnyAudioPlaying()) {
            Client().PreloadAudioAd(IsRewarded);
        }
    }

    /// Tells whether the ad may start.
    bool TrySelect(Ref<Ad> ad) {
        // The null test must come before IsReady, since Rewarded::Play may pass on a null object.
        if (IsAnyAudioPlaying() || !ad || !ad->IsReady()) {
            return false;
        }
        selected = ad;
        DeactivateEveryPlacementExcept(*ad);
        return true;
    }

    void OnPlaying(bool rewarded) {
        if (rewarded == IsRewarded && selected) {
            isPlaying = true;
            selected->SetPlaying(true);
        }
    }

    void OnFinished(bool rewarded) {
        if (rewarded != IsRewarded) {
            return;
        }
        isPlaying = false;
        // The selection is emptied as it is read. A finish that comes with nothing selected
        // therefore leaves lastTime and the placements alone.
        if (const Ref<Ad> ad = std::exchange(selected, nullptr)) {
            ad->SetPlaying(false);
            lastTime = Engine::Time::UtcNow();
            ActivateEveryPlacement();
        }
    }
};

auto& InterstitialSide() {
    return Engine::Static<Side<GadsmeInterstitialAudioAd>>();
}

auto& RewardedSide() {
    return Engine::Static<Side<GadsmeRewardedAudioAd>>();
}

/// Null activates them all.
void ActivateOnly(const GadsmeAudioAd* only) {
    const auto apply = [only](const auto& ad) {
        // Both kinds compare as their common base, so one lambda serves both lists. With A and B
        // registered and B given, A's placement goes off and B's goes on.
        ad->Placement().Object().SetActive(!only || ad.Get() == only);
    };
    std::ranges::for_each(InterstitialSide().Ads(), apply);
    std::ranges::for_each(RewardedSide().Ads(), apply);
}

} // namespace

void Initialize() {
    InterstitialSide().Initialize();
    RewardedSide().Initialize();
}

bool IsAnyAudioPlaying() {
    return Interstitial::IsPlaying() || Rewarded::IsPlaying();
}

void PreloadAll() {
    Interstitial::Preload();
    Rewarded::Preload();
}

void StopAudioAd() {
    Client().StopAudioAd();
}

void ActivateEveryPlacement() {
    // The interstitial side merely owns the delayed call; the call covers the placements of both
    // kinds.
    DelayedAction::ByFrame(InterstitialSide(), [] { ActivateOnly(nullptr); });
}

void DeactivateEveryPlacementExcept(const GadsmeAudioAd& audioAd) {
    ActivateOnly(&audioAd);
}

void Interstitial::Register(GadsmeInterstitialAudioAd& ad) {
    InterstitialSide().Register(ad);
}

void Interstitial::Preload() {
    InterstitialSide().Preload();
}

void Interstitial::Play(std::string_view trigger) {
    const auto& ads = InterstitialSide().Ads();
    const auto found = std::ranges::find_if(ads, [&](const auto& ad) { return ad->HasTrigger(trigger); });
    if (found != ads.end() && InterstitialSide().TrySelect(*found)) {
        Client().StartAudioAd();
    }
}

bool Interstitial::IsReady() {
    return InterstitialSide().isReady;
}

bool Interstitial::IsPlaying() {
    return InterstitialSide().isPlaying;
}

Date Interstitial::LastTime() {
    return InterstitialSide().lastTime;
}

void Rewarded::Register(GadsmeRewardedAudioAd& ad) {
    RewardedSide().Register(ad);
}

void Rewarded::Preload() {
    RewardedSide().Preload();
}

void Rewarded::Play(std::function<void(bool)> result, GadsmeRewardedAudioAd* rewardedAudioAd) {
    // Without a given object the earliest registered one is used. If none is registered the
    // pointer stays null, TrySelect refuses it, and the result callback is dropped without being
    // called.
    if (const auto& ads = RewardedSide().Ads(); !rewardedAudioAd && !ads.empty()) {
        rewardedAudioAd = ads.front().Get();
    }
    if (RewardedSide().TrySelect(rewardedAudioAd)) {
        Client().StartRewardedAudioAd(std::move(result));
    }
}

bool Rewarded::IsReady() {
    return RewardedSide().isReady;
}

bool Rewarded::IsPlaying() {
    return RewardedSide().isPlaying;
}

Date Rewarded::LastTime() {
    return RewardedSide().lastTime;
}

} // namespace ExQiv::Advertisement::Gadsme::GadsmeAudioService

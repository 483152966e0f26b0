/*
 * Fills placements with pictures of the game's own levels and imitates audio ads with a timed
 * wait. Serve starts one routine per placement, which builds the layers, then loops through
 * loading, being seen, counting the impression and refreshing. Audio ads run as routines of the
 * client itself. The stored settings act as the sign that the client has been started, so Start
 * has to come before the placements are enabled.
 */
#include "services/local/ads/local_in_game_ads_client.hpp"

#include "toolkit/extensions/callbacks.hpp"
#include "services/local/ads/ad_picture.hpp"
#include "services/local/answer_later.hpp"
#include "services/local/event_log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/event_system.hpp"

namespace Services::Local {
namespace {

using namespace Engine;
using Kind = PlacementFormat::Kind;

constexpr float ViewableSeconds = 1;
constexpr float RefreshSeconds = 60;
constexpr float AudioSeconds = 5;
constexpr int PicturePixels = 256;

/// The layers of an ad, from the bottom up.
enum class Layer { Backdrop = 1, Picture, Watermark };

void Record(const char* name, const Json& parameters = Json::object()) {
    EventLog::WriteJson("in_game_ads", name, parameters);
}

SpriteRenderer& AddLayer(AdPlacement& placement, Layer layer, Sprite sprite, Vec2 size, Vec3 position = {}) {
    GameObject& object = placement.Object().AddChild("layer");
    object.SetLocalPosition(position);
    // Sprites stand upright, so they are turned to lie in the placement's x-z plane.
    object.SetLocalRotation(Euler({90, 0, 0}));
    auto& renderer = object.Add<SpriteRenderer>(std::move(sprite));
    renderer.SetSize(size);
    // The layers lie almost in one plane, so the sorting order decides which is on top.
    renderer.SetSortingOrder(static_cast<int>(layer));
    return renderer;
}

} // namespace

void LocalInGameAdsClient::Start(const InGameAdsSettings& settings) {
    _settings = settings;
    Record("start", {{"gdpr_applies", settings.gdprApplies},
                     {"has_consent", settings.hasUserConsent},
                     {"max_concurrent_requests", settings.maxConcurrentRequests},
                     {"max_active_ad_content", settings.maxActiveAdContent},
                     {"video_ads_volume", settings.videoAdsVolume}});
}

void LocalInGameAdsClient::SetCamera(Camera& camera) {
    _camera = camera;
}

void LocalInGameAdsClient::SetEventSystem(EventSystem& eventSystem) {
    _eventSystem = eventSystem;
}

void LocalInGameAdsClient::Serve(AdPlacement& placement) {
    const Kind kind = placement.Format().kind;
    // Audio placements have no surface to fill and are passed over.
    if (_settings && (kind == Kind::Banner || kind == Kind::Video)) {
        // Ends the routine of an earlier enabling, so that two of them never fill the same
        // placement.
        placement.StopAllRoutines();
        placement.StartRoutine(Fill(placement));
    }
}

Routine LocalInGameAdsClient::Fill(Ref<AdPlacement> placement) {
    // Clears the layers left from an earlier fill. It destroys every child, so a placement's
    // object should carry no children of its own.
    std::ranges::for_each(placement->Object().Children(), &GameObject::Destroy);
    // The placement's settings arrive after it has been enabled.
    co_await NextFrame();
    const Ref<SpriteRenderer> backdrop =
        AddLayer(*placement, Layer::Backdrop, Sprite::Load("art/ads/table_backdrop.svg"), Vec2(1));
    // While loading, and after a failure, the empty backdrop shows only if the placement asks for
    // it.
    backdrop->SetEnabled(placement->isFallbackVisibleWhenLoading);
    co_await Latency();
    if (!_hasAds) {
        PlacementLoadFailed.Raise(*placement);
        co_return;
    }

    backdrop->SetEnabled(true);
    const Ref<SpriteRenderer> surface = AddLayer(*placement, Layer::Picture, {}, Vec2(0.94f), {0, 0, -0.04f});
    AddLayer(*placement, Layer::Watermark, Sprite::Load("art/ads/mark.svg"), {0.4f, 0.24f},
             {-0.32f, _settings->watermarkOffset, 0.4f});
    // The layers are made once, above; each round only swaps the sprite and material of the
    // picture.
    while (true) {
        ++_picturesShown;
        // From the far end of the catalogue, so that it is not the level being played.
        const AdPicture picture =
            AdPicture::Load(SaturatingAdd(placement->adChannel, -_picturesShown), PicturePixels);
        surface->SetSprite(picture.silhouette);
        surface->GetMaterial() = picture.material;
        PlacementLoaded.Raise(*placement);
        co_await WaitUntil([=, this] { return CanBeSeen(*placement); });
        PlacementVisible.Raise(*placement);
        co_await WaitForSeconds(ViewableSeconds, true);
        // The placement is checked again after the second has passed, not during it. If it is out
        // of sight by then, the routine waits here until it can be seen.
        co_await WaitUntil([=, this] { return CanBeSeen(*placement); });
        PlacementViewable.Raise(*placement);
        // One impression for each picture shown, and the next picture comes a minute later at the
        // earliest.
        Impression.Raise({placement->Format(), placement->PlacementId(), "USD", 0.0002, "house", "ZZ"});
        co_await WaitForSeconds(RefreshSeconds, true);
    }
}

bool LocalInGameAdsClient::CanBeSeen(const AdPlacement& placement) const {
    if (!_camera) {
        return false;
    }
    // The placement's centre stands for the whole of it: the ad counts as seen when that one point
    // is on screen and no UI lies over it.
    const Vec2 pixel = _camera->WorldToScreenPoint(placement.Object().Position());
    return Placement::Screen().ScreenArea().Contains(pixel) &&
           (!_eventSystem || _eventSystem->RaycastAll(pixel).empty());
}

void LocalInGameAdsClient::Interact(AdPlacement& placement) {
    if (!_settings || !_hasAds) {
        return;
    }
    Record("interact");
    // A running tween has to be finished before the scale is read. Otherwise a second quick tap
    // would take the shrunken size for the normal one, and the placement would get smaller with
    // each tap.
    CompleteTweens(placement.Object());
    const Vec3 scale = placement.Object().LocalScale();
    placement.Object().SetLocalScale(scale * 0.88f);
    placement.Object().TweenScale(scale, 0.3f).With(Ease::OutBack).Realtime();
    AnswerLater(placement, [this, &placement] { PlacementClicked.Raise(placement); });
}

void LocalInGameAdsClient::PreloadAudioAd(bool isRewarded) {
    Record("preload_audio", {{"rewarded", isRewarded}});
    // Without ads the request is logged, but AudioAdReady is never raised for it.
    if (_hasAds) {
        AnswerLater(*this, [=, this] { AudioAdReady.Raise(isRewarded); });
    }
}

void LocalInGameAdsClient::StartAudioAd() {
    StartRoutine(*this, PlayAudio(false, {}));
}

void LocalInGameAdsClient::StartRewardedAudioAd(std::function<void(bool)> onResult) {
    StartRoutine(*this, PlayAudio(true, std::move(onResult)));
}

// The callback is taken by value, because the routine outlives the call that starts it.
Routine LocalInGameAdsClient::PlayAudio(bool isRewarded, std::function<void(bool)> onResult) {
    Record("play_audio", {{"rewarded", isRewarded}});
    // Cleared before the wait, so that an earlier stop does not end this ad, while a stop during
    // the latency still does.
    _isAudioStopped = false;
    co_await Latency();
    if (_hasAds) {
        AudioAdPlaying.Raise(isRewarded);
        const double end = Time::UnscaledNow() + AudioSeconds;
        co_await WaitUntil([=, this] { return _isAudioStopped || Time::UnscaledNow() >= end; });
    }
    // Raised even when there was no ad to play, so that whoever waits for the end is not left
    // hanging.
    AudioAdFinished.Raise(isRewarded);
    // The reward is earned only by an ad that played for its full five seconds. An ordinary audio
    // ad passes an empty callback.
    Extensions::SafeInvoke(onResult, _hasAds && !_isAudioStopped);
}

} // namespace Services::Local

/*
 * Turns one setting into a flag when it is built, and does its work in routines that run on over
 * later frames, filling placements or playing an audio ad. The camera, the event system and the
 * settings are kept as members for that reason. Stopping an audio ad only raises a flag and
 * cancels nothing by itself.
 */
#pragma once

#include "services/in_game_ads/in_game_ads_client.hpp"
#include "services/local/local_settings.hpp"

namespace Services::Local {

/// Fills placements with our own level pictures. Its audio ads are a few seconds of silence.
class LocalInGameAdsClient final : public IInGameAdsClient, public Engine::Owner {
public:
    // Fill is the one answer that brings ads. Any other, such as NoFill or SdkError, leaves the
    // flag false.
    explicit LocalInGameAdsClient(AdsAnswer answer) : _hasAds(answer == AdsAnswer::Fill) {}

    void Start(const InGameAdsSettings& settings) override;
    void SetCamera(Engine::Camera& camera) override;
    void SetEventSystem(Engine::EventSystem& eventSystem) override;

    void Serve(AdPlacement& placement) override;
    void Interact(AdPlacement& placement) override;

    void PreloadAudioAd(bool isRewarded) override;
    void StartAudioAd() override;
    void StartRewardedAudioAd(std::function<void(bool)> onResult) override;
    void StopAudioAd() override { _isAudioStopped = true; }

private:
    Routine Fill(Ref<AdPlacement> placement);
    bool CanBeSeen(const AdPlacement& placement) const;
    Routine PlayAudio(bool isRewarded, std::function<void(bool)> onResult);

    bool _hasAds;
    /// None until it has been started.
    std::optional<InGameAdsSettings> _settings;
    Ref<Engine::Camera> _camera;
    Ref<Engine::EventSystem> _eventSystem;
    int _picturesShown = 0;
    bool _isAudioStopped = false;
};

} // namespace Services::Local

#pragma once

#include "framework/advertisement/gadsme/gadsme_interstitial_audio_ad.hpp"
#include "framework/advertisement/gadsme/gadsme_rewarded_audio_ad.hpp"

#include <chrono>
#include <optional>

/// Knows the scene's audio ad objects, and plays one audio ad at a time through them.
namespace ExQiv::Advertisement::Gadsme::GadsmeAudioService {

/// None for "never".
using Date = std::optional<std::chrono::system_clock::time_point>;

void Initialize();

bool IsAnyAudioPlaying();
void PreloadAll();
void StopAudioAd();

/// A frame from now.
void ActivateEveryPlacement();
void DeactivateEveryPlacementExcept(const GadsmeAudioAd& audioAd);

namespace Interstitial {

void Register(GadsmeInterstitialAudioAd& ad);
void Preload();
/// Plays through the first object that has `trigger`, if that one is ready.
void Play(std::string_view trigger);

bool IsReady();
bool IsPlaying();
/// When the last one finished.
Date LastTime();

} // namespace Interstitial

namespace Rewarded {

void Register(GadsmeRewardedAudioAd& ad);
void Preload();
/// Plays through `rewardedAudioAd`, or else the first object, if that one is ready. Only then is `result`
/// called, with whether the reward was earned.
void Play(std::function<void(bool)> result, GadsmeRewardedAudioAd* rewardedAudioAd = nullptr);

bool IsReady();
bool IsPlaying();
Date LastTime();

} // namespace Rewarded
} // namespace ExQiv::Advertisement::Gadsme::GadsmeAudioService

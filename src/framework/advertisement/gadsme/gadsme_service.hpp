#pragma once

#include "framework/advertisement/gadsme/gadsme_ads_configs.hpp"
#include "framework/advertisement/gadsme/gadsme_remotes.hpp"

namespace Engine {
class Camera;
class EventSystem;
} // namespace Engine

namespace ExQiv::Advertisement::Gadsme {

enum class GadsmeState { None, Deactivated, Activated };

/// The remote settings of the ads that stand in the scene, and the media source's gate on them.
namespace GadsmeService {

/// Reads the remote settings, and takes the first media-source rule whenever it comes.
void Initialize();

/// `None` until the start-up step has ended.
GadsmeState State();
void SetState(GadsmeState state);

const Remotes::GadsmeGlobalConfig& GlobalConfig();
const GadsmeAdsConfigs<Remotes::VisualAdConfig>& VisualAdsConfigs();
const GadsmeAdsConfigs<Remotes::InterstitialAudioAdConfig>& InterstitialsAudioAdsConfigs();
const GadsmeAdsConfigs<Remotes::RewardedAudioAdConfig>& RewardedAudioAdsConfigs();

bool HasMediaSourceAd();
bool IsMediaSourceAdActive();
/// The player has reached the first in-game-ad level of their media source.
bool IsAllowed();

void SetCamera(Engine::Camera& camera);
void SetEventSystem(Engine::EventSystem& eventSystem);

} // namespace GadsmeService
} // namespace ExQiv::Advertisement::Gadsme

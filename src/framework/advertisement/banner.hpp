#pragma once

#include "framework/advertisement/ad_events.hpp"
#include "engine/core/math.hpp"

/// The strip at the screen's edge. Once shown it stays, and the mediation refreshes it in place.
namespace ExQiv::Advertisement::Advertising::Banner {

bool IsLoaded();
bool IsShowed();
bool IsExpanded();
/// The player has reached the first banner level of their media source.
bool IsAllowed();

/// Never for the offer wall's players.
void Show();
void Hide();
void ShowIfAllowedAndLoaded();
void HideIfShowed();

/// Also waits for the media source, so no banner comes in a run in which attribution never answers.
void ShowWhenAllowedAndLoaded();
void CancelShowWhenLoaded();
void CancelShowWhenLoadedAndHideIfShowed();

void UpdatePosition(Services::BannerPosition position);
/// In the mediation's points.
Engine::Area GetRect();
float GetHeightInPixels();
/// 0 while it is hidden.
float GetCurrentHeightInPixels();

BannerEvents& Events();

} // namespace ExQiv::Advertisement::Advertising::Banner

/*
 * Applies the visual config to the placement and scales the surface.
 */
#include "framework/advertisement/gadsme/gadsme_visual_ad.hpp"

#include "framework/advertisement/gadsme/gadsme_service.hpp"

namespace ExQiv::Advertisement::Gadsme {

void GadsmeVisualAd::UpdateProportion() {
    // Size goes to X and Z because the surface lies flat; the audio ad stands upright and scales X
    // and Y instead.
    Object().SetLocalScale({Size(), 1, Size()});
}

const Remotes::AdObjectConfigBase* GadsmeVisualAd::TryPullConfigs() {
    return Pull(GadsmeService::VisualAdsConfigs(), _config);
}

void GadsmeVisualAd::SetDetailsState() {
    Placement().adChannel = _config.placementAdChannel;
    Placement().isFallbackVisibleWhenLoading = _config.placementFallbackTextureVisibleWhenLoading;
}

} // namespace ExQiv::Advertisement::Gadsme

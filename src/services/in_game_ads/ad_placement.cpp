/*
 * Passes the placement itself to the in-game ads client when it is enabled or interacted with, so
 * that service has to be registered before the first placement is enabled.
 */
#include "services/in_game_ads/ad_placement.hpp"

#include "services/in_game_ads/in_game_ads_client.hpp"
#include "services/services.hpp"

namespace Services {

AdPlacement::AdPlacement(std::string placementId, PlacementFormat format)
    : _placementId(std::move(placementId)), _format(std::move(format)) {}

void AdPlacement::Interact() {
    Get<IInGameAdsClient>().Interact(*this);
}

void AdPlacement::OnEnable() {
    Get<IInGameAdsClient>().Serve(*this);
}

} // namespace Services

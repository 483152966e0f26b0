/*
 * Passes the scene to the rating prompt and the skins and card collections to the analytics, then
 * sets up the ads, keeping no state of its own.
 */
#include "game/flow/game_services_initializer.hpp"

#include "game/advertisement/game_advertisements.hpp"
#include "game/analysis/game_analytics.hpp"
#include "game/rating/game_rating.hpp"

namespace Gameplay::Core::GameServicesInitializer {

void Initialize(const Engine::Owner& scene, Skins::InGameBackgroundSkins& inGameBackgroundSkins,
                CardsCollections::Views::CardsCollectionsManager& cardsCollectionsManager) {
    Rating::GameRating::Initialize(scene);
    GameAnalytics::Initialize(inGameBackgroundSkins, cardsCollectionsManager);
    GameAdvertisements::Initialize();
}

} // namespace Gameplay::Core::GameServicesInitializer

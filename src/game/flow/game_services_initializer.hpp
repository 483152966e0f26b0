#pragma once

#include "engine/core/owner.hpp"

namespace CardsCollections::Views {
class CardsCollectionsManager;
}

namespace Gameplay::Skins {
class InGameBackgroundSkins;
}

namespace Gameplay::Core::GameServicesInitializer {

/// Lets the rating prompt, the analytics and the ads follow the levels, in that order. It comes before the
/// other services of `scene` start, since those already report to the analytics.
void Initialize(const Engine::Owner& scene, Skins::InGameBackgroundSkins& inGameBackgroundSkins,
                CardsCollections::Views::CardsCollectionsManager& cardsCollectionsManager);

} // namespace Gameplay::Core::GameServicesInitializer

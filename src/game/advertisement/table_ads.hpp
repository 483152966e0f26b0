#pragma once

#include "engine/scene/game_object.hpp"

namespace Engine {
class Camera;
}

namespace Gameplay::Advertisement {

/// The ads that lie on the table, as assets/ads/table.json places them: a coaster that can be tapped, and two
/// radios that show while an audio ad plays. Nothing of them is seen until their remote entries say so.
void MakeTableAds(GameObject& world, Engine::Camera& camera);

} // namespace Gameplay::Advertisement

#pragma once

#include "engine/scene/component.hpp"

namespace Gameplay::Skins {

/// Marks the root of a theme's object in the scene.
class BackgroundSkinAsset final : public Engine::Component {};

} // namespace Gameplay::Skins

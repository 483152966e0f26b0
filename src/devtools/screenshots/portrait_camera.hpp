#pragma once

#include "engine/render/camera.hpp"

namespace Utilities {

/// A camera for square pictures of a sponge and its nodes on a plain table. It never draws to the screen.
Engine::Camera& MakePortraitCamera(GameObject& parent, Vec3 position);

} // namespace Utilities

#pragma once

#include "engine/render/renderer.hpp"

namespace Engine {

/// The enabled cameras in the order in which they draw.
std::vector<const Camera*> CamerasInOrder();

/// What `camera` sees, in the order in which it is drawn. Nothing in it is empty.
std::vector<DrawItem> ItemsInView(const Camera& camera);

} // namespace Engine

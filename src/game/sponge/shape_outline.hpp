#pragma once

#include "engine/assets/json_reader.hpp"
#include "engine/deform/outline.hpp"

namespace Gameplay {

/// The outline of one shape in sponges.json, centred on the origin. "corners" is a counter-clockwise polygon
/// of [x, z, radius of the rounding], and the optional "stretch" scales the result along x and z. The whole
/// rim must be in sight of the centre, because the mesh is made of shrunken copies of it.
Engine::Outline ReadShapeOutline(const Engine::JsonReader& shape);

} // namespace Gameplay

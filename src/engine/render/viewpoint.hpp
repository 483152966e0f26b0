#pragma once

#include "engine/core/math.hpp"

namespace Engine {

/// From where meshes are seen.
struct Viewpoint {
    Mat4 worldToView{1};
    Mat4 projection{1};
    Vec3 position{0};
    /// In pixels.
    Vec2 screenSize{1};
};

} // namespace Engine

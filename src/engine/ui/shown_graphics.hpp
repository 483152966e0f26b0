#pragma once

#include "engine/ui/placement.hpp"

#include <vector>

namespace Engine {

class Graphic;

/// A graphic with all that the canvases and groups above it make of it.
struct ShownGraphic {
    Graphic* graphic = nullptr;
    Placement placement;
    float alpha = 1;
    int sortOrder = 0;
    bool interactable = true;
    bool blocksRaycasts = true;

    bool Catches(Vec2 pixel) const;
};

/// The enabled graphics of all enabled canvases as they stand now, from the back to the front.
std::vector<ShownGraphic> CollectShownGraphics();

} // namespace Engine

#pragma once

#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"

namespace Services::Local {

/// What the local ads show: one of our own levels, solved and stamped.
struct AdPicture {
    /// Counts round the shipped levels, so any number will do. `pixels` is how wide it is drawn at most.
    static AdPicture Load(int number, int pixels);

    void ShowIn(Engine::Image& image) const;

    Engine::Sprite silhouette;
    Engine::Material material;
};

/// The tag that says "Ad"; 5:3 suits it.
void MakeAdTag(RectTransform& rect);

} // namespace Services::Local

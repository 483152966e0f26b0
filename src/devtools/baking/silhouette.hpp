#pragma once

#include "game/level/level.hpp"
#include "engine/deform/outline.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Gameplay {
class Sponge;
}

namespace Baking {

/// The part of a level's picture frame that something covers.
class Silhouette final {
public:
    static Silhouette OfOutline(const Engine::Outline& outline);
    /// Where the picture at an asset path is more than half opaque.
    static Silhouette OfPicture(const std::string& asset);

    /// 1 for the same shape; 0 when nothing is covered by both.
    float IntersectionOverUnion(const Silhouette& other) const;
    /// The share of this shape that `other` leaves uncovered.
    float ShareOutside(const Silhouette& other) const;

private:
    explicit Silhouette(std::vector<std::uint8_t> pixels) : _pixels(std::move(pixels)) {}

    float Area() const;
    float SharedArea(const Silhouette& other) const;

    std::vector<std::uint8_t> _pixels;
};

/// The intersection over union of a sponge, as it is dented now, and the level's target picture.
float TargetCoverage(const Gameplay::Sponge& sponge, const Level::Parameters& level);

} // namespace Baking

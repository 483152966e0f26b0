/*
 * Turns shapes into square masks of covered and empty pixels and compares them by counting.
 * Outlines and pictures are brought to the same grid and frame, so two masks can be walked in
 * step, and the measures come down to one count of pixels set in both.
 */
#include "devtools/baking/silhouette.hpp"

#include "game/sponge/sponge.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/fatal_error.hpp"
#include "engine/render/bitmap.hpp"

#include <algorithm>
#include <numeric>

namespace Baking {
namespace {

constexpr int Size = 250;

} // namespace

Silhouette Silhouette::OfOutline(const Engine::Outline& outline) {
    return Silhouette(outline.Fill(Size, Level::PictureHalfExtent));
}

Silhouette Silhouette::OfPicture(const std::string& asset) {
    const Engine::Bitmap picture = Engine::Bitmap::Decode(Engine::Resources::LoadText(asset), Size, asset);
    if (picture.size != Engine::IVec2(Size)) {
        throw Engine::FatalError(asset + ": must be a square SVG picture");
    }
    std::vector<std::uint8_t> pixels;
    for (const Engine::Bitmap::Pixel pixel : picture.pixels) {
        // An alpha of 127 counts as empty and 128 as covered, so soft edges become a hard border.
        pixels.push_back(pixel.a > 127 ? 255 : 0);
    }
    return Silhouette(std::move(pixels));
}

float Silhouette::IntersectionOverUnion(const Silhouette& other) const {
    const float shared = SharedArea(other);
    // Areas of 100 and 80 that share 60 have a union of 120, which gives 0.5. The floor of 1
    // prevents a division by zero.
    return shared / std::max(1.0f, Area() + other.Area() - shared);
}

float Silhouette::ShareOutside(const Silhouette& other) const {
    return (Area() - SharedArea(other)) / std::max(1.0f, Area());
}

float Silhouette::Area() const {
    return SharedArea(*this);
}

float Silhouette::SharedArea(const Silhouette& other) const {
    // A nonzero byte counts as one pixel, whatever its value, so a mask matched against itself
    // yields its area.
    return static_cast<float>(std::inner_product(_pixels.begin(), _pixels.end(), other._pixels.begin(), 0,
                                                 std::plus(), std::logical_and()));
}

float TargetCoverage(const Gameplay::Sponge& sponge, const Level::Parameters& level) {
    return Silhouette::OfOutline(sponge.DeformedOutline())
        .IntersectionOverUnion(Silhouette::OfPicture(level.target));
}

} // namespace Baking

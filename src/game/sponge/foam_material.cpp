/*
 * Builds the sponge's material around a pore texture that is painted in code. Constructing `Pores`
 * runs the painter once and turns its bitmap into a repeating texture, and each material made here
 * takes its texture from there. The painter works from large pores to small ones, and the red it
 * has already laid down tells it which places are taken.
 */
#include "game/sponge/foam_material.hpp"

#include "game/sponge/sponge.hpp"
#include "engine/core/store.hpp"
#include "engine/render/texture.hpp"

#include <random>

namespace Gameplay {
namespace {

constexpr int TilePixels = 512;
// World units that one tile spans, about 73 pixels to a unit, so the largest pore has a radius of
// about 0.15 units.
constexpr float TileUnits = 7;
/// Towards the key light, in the picture's pixels.
constexpr Vec2 ToLight{-0.7f, -0.7f};

/// Pores of one size; radii are in pixels.
struct PoreKind {
    int attempts;
    float smallest;
    float largest;
    float depth;
};

/// Large ones first, while there is room for them.
constexpr std::array PoreKinds{
    PoreKind{70, 7, 11, 1},
    PoreKind{800, 3.6f, 6, 0.85f},
    PoreKind{6000, 1.9f, 3, 0.6f},
    PoreKind{26000, 1.1f, 1.6f, 0.34f},
};

/// Paints a picture that tiles: red is the shade in a pore, green the light on its far wall.
class PorePainter final {
public:
    // Moves the bitmap out, so a painter is good for one call.
    Engine::Bitmap Paint() {
        for (const PoreKind& kind : PoreKinds) {
            for (int i = 0; i < kind.attempts; ++i) {
                TryPore(kind);
            }
        }
        return std::move(_tile);
    }

private:
    // Excludes `high`: between 0 and 512 the largest result is 511.875, which keeps a floored
    // centre within 0 to 511.
    float Between(float low, float high) {
        return glm::mix(low, high, static_cast<float>(_random() % 4096) / 4096);
    }

    // Wraps round the tile's edges, so x = -3 lands on column 509. The tile size is added first
    // because the remainder of a negative number would be negative.
    Engine::Bitmap::Pixel& At(Vec2 point) {
        const Engine::IVec2 pixel = Engine::IVec2(point + Vec2(TilePixels)) % TilePixels;
        return _tile.At(pixel.x, pixel.y);
    }

    // Gives up if the centre or one of four points on the rim is already shaded. Each draw
    // advances `_random`, so adding or reordering draws changes all later pores.
    void TryPore(const PoreKind& kind) {
        const Vec2 centre{std::floor(Between(0, TilePixels)), std::floor(Between(0, TilePixels))};
        const float radius = Between(kind.smallest, kind.largest);
        const auto isTaken = [&](Vec2 side) { return At(centre + side * radius).r > 0; };
        if (std::ranges::any_of(std::array<Vec2, 5>{{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}}, isTaken)) {
            return;
        }
        const float skew = Between(-0.22f, 0.22f);
        const float squash = Between(-0.22f, 0.22f);
        // Maps pixel offsets to a circle of radius 1, slightly skewed: with no skew or squash and
        // a radius of 10, (5, 0) becomes (0.5, 0).
        const glm::mat2 toUnitCircle = glm::mat2(1 + squash, skew, skew, 1 - squash) / radius;
        const float depth = kind.depth * Between(0.65f, 1);
        const int reach = static_cast<int>(radius * 1.8f);
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                PaintPixel(At(centre + Vec2(x, y)), toUnitCircle * Vec2(x, y), depth);
            }
        }
    }

    static void PaintPixel(Engine::Bitmap::Pixel& pixel, Vec2 inPore, float depth) {
        const float distance = glm::length(inPore);
        const float lightSide = glm::dot(inPore, ToLight);
        const float hollow = 1 - glm::smoothstep(0.65f, 1.1f, distance);
        const float lip = Engine::Clamp01(1 - std::abs(distance - 1.1f) / 0.35f);
        // Keeps the stronger value, so overlapping pores don't erase each other.
        const auto raise = [&](std::uint8_t& channel, float value) {
            channel = std::max(channel, static_cast<std::uint8_t>(255 * Engine::Clamp01(value * depth)));
        };
        raise(pixel.r, hollow * (0.72f + 0.45f * lightSide));
        // Positive only on the side away from the light. Straight away from it at distance 1.1,
        // with a depth of 0.5, green becomes 138.
        raise(pixel.g, lip * -lightSide);
    }

    Engine::Bitmap _tile{Engine::IVec2(TilePixels), Engine::Colors::Black};
    /// Its own numbers: the foam looks the same in every run, and takes none from a seeded replay.
    std::minstd_rand _random;
};

struct Pores {
    Engine::TexturePtr texture = Engine::Texture::FromBitmap(PorePainter().Paint(), {.repeat = true});
};

} // namespace

Engine::Material MakeFoamMaterial(const Level::SpongeMaterial& foam) {
    Engine::Static<Pores>().texture->Preload();
    return Engine::Material("foam")
        .SetColor("_Color", foam.color)
        .SetFloat("_Glossiness", foam.glossiness)
        .SetFloat("_NormalMapMultiplier", foam.normalMapMultiplier)
        .SetFloat("_VertexColorMultiplier", foam.vertexColorMultiplier)
        .SetTexture("_PoreTexture", Engine::Static<Pores>().texture)
        .SetFloat("_PoreScale", 1 / TileUnits)
        .SetFloat("_ImageScale", Sponge::Scale / (2 * Level::PictureHalfExtent))
        .SetFloat("_Stamping", 0);
}

} // namespace Gameplay

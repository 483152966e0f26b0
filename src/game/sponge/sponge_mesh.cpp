#include "game/sponge/sponge_mesh.hpp"

#include "game/sponge/sponge.hpp"

namespace Gameplay {
namespace {

/// How far the rounding reaches in from the outline.
constexpr float RimWidth = 1.05f;
/// The top is a shallow dome that much higher in the middle.
constexpr float DomeHeight = 0.04f;
/// Degrees above the widest ring. Little of the underside is ever seen.
constexpr std::array RimAngles{-75.0f, -35.0f, 0.0f, 20.0f, 40.0f, 57.0f, 73.0f};
constexpr int TopRings = 17;
/// The top needs fewer vertices to a ring than the rim, which draws the silhouette.
constexpr float TopDensity = 0.66f;

/// A shrunken copy of the outline.
struct Ring {
    int count = 0;
    float height = 0;
    float scale = 1;
    float inset = RimWidth;
    /// The inset that the ring would have if the rim were rolled out flat.
    float unrolledInset = RimWidth;
};

std::vector<Ring> RingsFromBottomToCentre(int outlinePoints) {
    constexpr float RimHeight = Sponge::HalfThickness - DomeHeight;
    std::vector<Ring> rings;
    for (const float degrees : RimAngles) {
        const float angle = glm::radians(degrees);
        rings.push_back({
            .count = degrees < -45 ? outlinePoints / 2 : outlinePoints,
            .height = RimHeight * std::sin(angle),
            .inset = RimWidth * (1 - std::cos(angle)),
            .unrolledInset = RimWidth - glm::radians(90 - degrees) * (RimWidth + RimHeight) / 2,
        });
    }
    for (int ring = TopRings; ring >= 0; --ring) {
        const float scale = static_cast<float>(ring) / TopRings;
        rings.push_back({
            .count = std::max(1, static_cast<int>(static_cast<float>(outlinePoints) * TopDensity * scale)),
            .height = Sponge::HalfThickness - DomeHeight * scale * scale,
            .scale = scale,
        });
    }
    return rings;
}

void AddVertices(Engine::MeshData& mesh, const Engine::Outline& outline, const Ring& ring) {
    const Vec2 halfSize = outline.Max();
    const int total = static_cast<int>(outline.points.size());
    for (int i = 0; i < ring.count; ++i) {
        const auto [before, rest] = std::div(i * total, ring.count);
        const float between = static_cast<float>(rest) / static_cast<float>(ring.count);
        const Vec2 point =
            glm::mix(outline.points[before], outline.points[(before + 1) % total], between) * ring.scale;
        const Vec2 place = point * (1.0f - ring.inset / halfSize);
        mesh.positions.push_back(Vec3(place.x, ring.height, place.y) / Sponge::Scale);
        mesh.uvs.push_back(point * (1.0f - ring.unrolledInset / halfSize));
    }
}

/// Zips together the last two rings, which may differ in their counts.
void Stitch(Engine::MeshData& mesh, std::uint32_t outerCount, std::uint32_t innerCount) {
    const auto innerStart = static_cast<std::uint32_t>(mesh.positions.size()) - innerCount;
    const auto outer = [&](std::uint32_t i) { return innerStart - outerCount + i % outerCount; };
    const auto inner = [&](std::uint32_t i) { return innerStart + i % innerCount; };
    // The centre is a single vertex, with no edge to build on.
    std::uint32_t in = innerCount == 1 ? 1 : 0;
    std::uint32_t out = 0;
    while (out < outerCount || in < innerCount) {
        const bool outerIsBehind =
            in == innerCount || (2 * out + 1) * innerCount <= (2 * in + 1) * outerCount;
        mesh.indices.insert(mesh.indices.end(), {outer(out), inner(in)});
        mesh.indices.push_back(outerIsBehind ? outer(++out) : inner(++in));
    }
}

} // namespace

Engine::MeshPtr BuildSpongeMesh(const Engine::Outline& outline) {
    Engine::MeshData mesh;
    const std::vector<Ring> rings = RingsFromBottomToCentre(static_cast<int>(outline.points.size()));
    for (std::size_t i = 0; i < rings.size(); ++i) {
        AddVertices(mesh, outline, rings[i]);
        if (i > 0) {
            Stitch(mesh, rings[i - 1].count, rings[i].count);
        }
    }
    mesh.RecalculateNormals();
    return Engine::Mesh::Create(std::move(mesh));
}

} // namespace Gameplay

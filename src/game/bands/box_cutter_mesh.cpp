#include "game/bands/box_cutter_mesh.hpp"

#include <numbers>

using namespace Engine;

namespace {

constexpr Color Steel = Color::Hex(0xC3CEDD);
constexpr Color HonedSteel = Color::Hex(0xFAFDFF);
constexpr Color DarkSteel = Color::Hex(0x8592AB);
constexpr Color Ink = Color::Hex(0x3B2A4A);
constexpr Color Sun = Color::Hex(0xFFC53D);
constexpr Color Coral = Color::Hex(0xE5484D);
constexpr Color DarkCoral = Color::Hex(0xA82C3C);
constexpr Color Sky = Color::Hex(0x2B74D9);

/// A convex polygon of the ground plane, clockwise from above, that is grown by `rounding` into a slab with
/// a rounded edge.
struct Slab {
    std::vector<Vec2> corners;
    float rounding = 0;
    float top = 0;
    Color color;
};

struct RimPoint {
    Vec2 corner;
    Vec2 outwards;
};

std::vector<RimPoint> TraceRim(const std::vector<Vec2>& corners) {
    constexpr int CornerSteps = 4;
    const auto edgeNormal = [&](std::size_t from) {
        const Vec2 edge = corners[(from + 1) % corners.size()] - corners[from % corners.size()];
        return glm::normalize(Vec2(-edge.y, edge.x));
    };
    std::vector<RimPoint> rim;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        for (int step = 0; step <= CornerSteps; ++step) {
            const Vec2 outwards =
                Lerp(edgeNormal(i + corners.size() - 1), edgeNormal(i), float(step) / CornerSteps);
            rim.push_back({corners[i], glm::normalize(outwards)});
        }
    }
    return rim;
}

void AddSlab(MeshData& mesh, const Slab& slab) {
    constexpr std::uint32_t EdgeSteps = 4;
    /// A little more than a quarter turn, because the knife is seen from the side too.
    constexpr float EdgeAngle = std::numbers::pi_v<float> * 0.7f;
    const std::vector<RimPoint> rim = TraceRim(slab.corners);
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    const auto count = static_cast<std::uint32_t>(rim.size());

    for (std::uint32_t ring = 0; ring <= EdgeSteps; ++ring) {
        const float angle = EdgeAngle * float(ring) / EdgeSteps;
        for (const auto& [corner, outwards] : rim) {
            const Vec3 normal =
                Vec3(outwards.x, 0, outwards.y) * std::sin(angle) + Axis::Up * std::cos(angle);
            mesh.positions.push_back(Vec3(corner.x, slab.top - slab.rounding, corner.y) +
                                     normal * slab.rounding);
            mesh.normals.push_back(normal);
            mesh.colors.push_back(slab.color);
        }
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t next = (i + 1) % count;
        mesh.indices.insert(mesh.indices.end(), {first, first + i, first + next});
        for (std::uint32_t ring = first; ring < first + EdgeSteps * count; ring += count) {
            mesh.AddQuadIndices(ring + next, ring + i, ring + count + i, ring + count + next);
        }
    }
}

/// The line parts the knife from foam and tables of its own colours.
void AddOutlinedSlab(MeshData& mesh, const Slab& slab) {
    constexpr float LineWidth = 0.055f;
    AddSlab(mesh, {slab.corners, slab.rounding + LineWidth, slab.top - slab.rounding * 0.6f - 0.02f, Ink});
    AddSlab(mesh, slab);
}

/// A bar across the knife whose far end leans towards the handle by `lean`.
std::vector<Vec2> Bar(float from, float to, float halfWidth, float lean = 0) {
    return {{from, -halfWidth}, {from + lean, halfWidth}, {to + lean, halfWidth}, {to, -halfWidth}};
}

} // namespace

MeshPtr BuildBoxCutterMesh() {
    MeshData mesh;
    // The blade, with its honed edge and the scores at which it snaps off.
    AddOutlinedSlab(mesh, {Bar(0, 2, 0.3f, 0.65f), 0.01f, 0.02f, Steel});
    AddSlab(mesh, {{{0, -0.3f}, {0.17f, -0.14f}, {2, -0.14f}, {2, -0.3f}}, 0.01f, 0.04f, HonedSteel});
    for (const float score : {0.5f, 0.95f}) {
        AddSlab(mesh, {Bar(score, score + 0.02f, 0.3f, 0.65f), 0.01f, 0.05f, DarkSteel});
    }
    // The metal nose, the handle and its cap.
    AddOutlinedSlab(mesh, {Bar(1.5f, 2.4f, 0.3f, 0.6f), 0.12f, 0.18f, DarkSteel});
    AddOutlinedSlab(mesh, {{{2.2f, -0.25f}, {2.7f, 0.25f}, {5.2f, 0.32f}, {5.2f, -0.32f}}, 0.28f, 0.3f, Sun});
    AddOutlinedSlab(mesh, {Bar(5.35f, 5.65f, 0.32f), 0.3f, 0.36f, Sky});
    // The slider in its track.
    AddSlab(mesh, {Bar(2.9f, 4.8f, 0.07f), 0.05f, 0.35f, Ink});
    AddSlab(mesh, {Bar(3.2f, 3.85f, 0.12f), 0.15f, 0.5f, Coral});
    for (const float ridge : {3.3f, 3.51f, 3.72f}) {
        AddSlab(mesh, {Bar(ridge, ridge + 0.02f, 0.12f), 0.03f, 0.53f, DarkCoral});
    }

    // The tip is a corner of the blade, off the knife's middle line.
    for (Vec3& position : mesh.positions) {
        position.z += 0.3f;
    }
    return Mesh::Create(std::move(mesh));
}

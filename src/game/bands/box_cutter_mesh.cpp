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

/// A bar across the knife whose far end leans towards the handle by `lean`.
std::vector<Vec2> Bar(float from, float to, float halfWidth, float lean = 0) {
    return {{from, -halfWidth}, {from + lean, halfWidth}, {to + lean, halfWidth}, {to, -halfWidth}};
}

} // namespace

MeshPtr BuildBoxCutterMesh() {
    MeshData mesh;
    // The blade, with its honed edge and the scores at which it snaps off.
    AddSlab(mesh, {Bar(0, 2, 0.33f, 0.5f), 0.035f, 0, DarkSteel});
    AddSlab(mesh, {Bar(0.04f, 2, 0.3f, 0.46f), 0.01f, 0.02f, Steel});
    AddSlab(mesh, {{{0.03f, -0.31f}, {0.15f, -0.15f}, {2, -0.15f}, {2, -0.31f}}, 0.01f, 0.04f, HonedSteel});
    for (const float score : {0.55f, 1.0f}) {
        AddSlab(mesh, {Bar(score, score + 0.015f, 0.3f, 0.46f), 0.01f, 0.05f, DarkSteel});
    }
    // The metal nose, the handle and its cap.
    AddSlab(mesh, {Bar(1.45f, 2.4f, 0.32f, 0.42f), 0.12f, 0.14f, DarkSteel});
    AddSlab(mesh, {{{2.2f, -0.27f}, {2.55f, 0.27f}, {5.2f, 0.32f}, {5.2f, -0.32f}}, 0.3f, 0.3f, Sun});
    AddSlab(mesh, {Bar(5.35f, 5.65f, 0.32f), 0.33f, 0.33f, Sky});
    // The slider in its track.
    AddSlab(mesh, {Bar(2.7f, 4.85f, 0.07f), 0.05f, 0.35f, Ink});
    AddSlab(mesh, {Bar(3.15f, 3.8f, 0.12f), 0.15f, 0.5f, Coral});
    for (const float ridge : {3.24f, 3.46f, 3.68f}) {
        AddSlab(mesh, {Bar(ridge, ridge + 0.02f, 0.12f), 0.03f, 0.53f, DarkCoral});
    }

    for (Vec3& position : mesh.positions) {
        position.z += 0.33f;
    }
    return Mesh::Create(std::move(mesh));
}

/*
 * Builds a round tube around a centre line. AddTube walks the points, carries a tangent and an up
 * vector along, and adds a ring of vertices at each point, with more rings at rounded ends;
 * JoinRings then ties neighbouring rings together with quads. The tube is appended to what the
 * mesh already holds, so its first vertex is noted before the rings are added.
 */
#include "game/bands/tube_mesh.hpp"

#include <numbers>

using namespace Engine;

namespace {

constexpr std::uint32_t Sides = 10;
constexpr int CapRings = 3;
constexpr float Pi = std::numbers::pi_v<float>;

/// `latitude` leans the ring over a rounded end: a quarter turn closes it ahead, a negative one behind.
void AddRing(MeshData& mesh, const TubePoint& point, Vec3 tangent, Vec3 up, float latitude) {
    const Vec3 side = glm::cross(tangent, up);
    for (std::uint32_t i = 0; i < Sides; ++i) {
        const float angle = 2 * Pi * float(i) / Sides;
        const Vec3 outwards = up * std::cos(angle) + side * std::sin(angle);
        // At latitude 0 the normal points straight out. At a quarter turn it is the tangent
        // itself, so the whole ring falls onto one point, a radius beyond the end of the line.
        const Vec3 normal = outwards * std::cos(latitude) + tangent * std::sin(latitude);
        mesh.positions.push_back(point.position + normal * point.radius);
        mesh.normals.push_back(normal);
        mesh.uvs.emplace_back(point.lift, point.exposure);
        mesh.extras.emplace_back(tangent, 0);
    }
}

void JoinRings(MeshData& mesh, std::uint32_t firstVertex) {
    // Each ring is joined to the one after it, so the last starts no quads: with 30 vertices from
    // 0, the loop runs for 0 and 10.
    for (std::uint32_t ring = firstVertex; ring + Sides < mesh.positions.size(); ring += Sides) {
        for (std::uint32_t i = 0; i < Sides; ++i) {
            const std::uint32_t next = (i + 1) % Sides;
            mesh.AddQuadIndices(ring + i, ring + next, ring + Sides + next, ring + Sides + i);
        }
    }
}

} // namespace

void AddTube(MeshData& mesh, std::span<const TubePoint> line, TubeEnds ends) {
    const auto firstVertex = static_cast<std::uint32_t>(mesh.positions.size());
    const std::size_t last = line.size() - 1;
    const int capRings = ends == TubeEnds::Rounded ? CapRings : 0;

    Vec3 up = Axis::Up;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 here = line[i].position;
        const Vec3 tangent = Normalized(Normalized(here - line[i > 0 ? i - 1 : 0].position) +
                                        Normalized(line[std::min(i + 1, last)].position - here));
        // Carried on from ring to ring, so that the tube never twists.
        up = Normalized(up - tangent * glm::dot(up, tangent));
        // With rounded ends the first point gets rings -3 to 0, the last 0 to 3 and those between
        // just ring 0. Each step leans by 30 degrees.
        for (int ring = i == 0 ? -capRings : 0; ring <= (i == last ? capRings : 0); ++ring) {
            AddRing(mesh, line[i], tangent, up, Pi / 2 * float(ring) / CapRings);
        }
    }
    JoinRings(mesh, firstVertex);
}

/*
 * Fills vertex and index lists with quads, derives normals from the triangles, and wraps the
 * result in a mesh whose version counts its edits. Vertices are appended, so several quads can
 * share one MeshData.
 */
#include "engine/render/mesh.hpp"

namespace Engine {

void MeshData::AddQuad(Area area, Area uv, Color color) {
    // Taken before the corners are added: a second quad starts at index 4.
    const auto first = static_cast<std::uint32_t>(positions.size());
    // Bottom left, top left, top right, bottom right: clockwise, as AddQuadIndices expects, which
    // gives a normal along -z.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        positions.emplace_back(glm::mix(area.min, area.max, corner), 0);
        uvs.push_back(glm::mix(uv.min, uv.max, corner));
        colors.push_back(color);
    }
    AddQuadIndices(first, first + 1, first + 2, first + 3);
}

void MeshData::AddQuadIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Splits along the diagonal from a to c: 4, 5, 6, 7 becomes 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // The cross product is twice as long as the triangle's area, so larger triangles weigh
        // more in the shared normals.
        const Vec3 weighted = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += weighted;
        normals[b] += weighted;
        normals[c] += weighted;
    }
    for (Vec3& normal : normals) {
        // The sums of a fine mesh are far too short for `Normalized`.
        const float length = glm::length(normal);
        // A vertex without triangles, or whose normals cancel out, has length zero and gets a
        // default instead of a division by zero.
        normal = length > 0 ? normal / length : Axis::Up;
    }
}

void MeshData::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    extras.clear();
    indices.clear();
    blendShapes.clear();
}

MeshPtr Mesh::Quad(Vec2 size) {
    MeshData data;
    data.AddQuad({-size / 2.0f, size / 2.0f});
    data.RecalculateNormals();
    return Create(std::move(data));
}

MeshData& Mesh::Edit() {
    ++_version;
    return _data;
}

Bounds Mesh::CalculateBounds() const {
    if (_data.positions.empty()) {
        return {};
    }
    // Starting from a vertex keeps the origin out: x values of 5 and 7 give 5 to 7, not 0 to 7.
    Bounds bounds{_data.positions[0], _data.positions[0]};
    for (const Vec3 position : _data.positions) {
        bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
    }
    return bounds;
}

} // namespace Engine

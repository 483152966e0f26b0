#pragma once

#include "engine/core/color.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// What is added to each vertex at a weight of 100. `normals` may be empty.
struct BlendShape {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
};

/// Triangles. Each list of vertex attributes is empty or as long as `positions`.
struct MeshData {
    /// Adds a rectangle in the xy plane that faces the player, with positions, uvs and colours.
    void AddQuad(Area area, Area uv = {Vec2(0), Vec2(1)}, Color color = Colors::White);
    /// Adds the two triangles between four vertices that are given clockwise.
    void AddQuadIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Smooth normals from the triangles.
    void RecalculateNormals();
    /// Empties the lists and keeps their memory.
    void Clear();

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    /// White when empty.
    std::vector<Color> colors;
    /// Whatever a shader wants as `aExtra`.
    std::vector<Vec4> extras;
    /// Three for each triangle, clockwise when seen from its front: its normal is cross(b - a, c - a).
    std::vector<std::uint32_t> indices;
    std::vector<BlendShape> blendShapes;
};

/// A run of a mesh's indices.
struct IndexRange {
    int first = 0;
    int count = 0;
};

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Mesh data that tells the graphics device when it has changed. Call `Edit` anew for every change.
class Mesh final {
public:
    explicit Mesh(MeshData data = {}) : _data(std::move(data)) {}

    static MeshPtr Create(MeshData data = {}) { return std::make_shared<Mesh>(std::move(data)); }
    /// A centred rectangle in the xy plane that faces the player; `Euler({90, 0, 0})` lays it on the table.
    static MeshPtr Quad(Vec2 size = Vec2(1));

    const MeshData& Data() const { return _data; }
    MeshData& Edit();

    Bounds CalculateBounds() const;
    IndexRange AllIndices() const { return {0, static_cast<int>(_data.indices.size())}; }

    /// Grows with `Edit`.
    int Version() const { return _version; }

private:
    MeshData _data;
    int _version = 0;
};

} // namespace Engine

#pragma once

#include "engine/render/gl/gl_name.hpp"
#include "engine/render/mesh.hpp"

#include <array>

namespace Engine {

/// A mesh's buffers on the graphics device.
class DeviceMesh final {
public:
    /// Uploads the mesh if it has changed since the last call.
    void Refresh(const Mesh& mesh);
    void Draw(IndexRange range) const;

private:
    /// The locations that common.glsl gives them.
    enum Attribute { Position, Normal, Uv, VertexColor, Extra, AttributeCount };

    /// A list that the mesh lacks is filled with `fallback`: a driver compiles anew for every vertex layout.
    template <class T>
    void Upload(Attribute attribute, const std::vector<T>& values, std::size_t vertexCount, T fallback);

    GlVertexArray _array;
    std::array<GlBuffer, AttributeCount> _attributes;
    GlBuffer _indices;
    int _version = -1;
};

} // namespace Engine

/*
 * Copies a mesh's vertex lists and indices into GL buffers when its version changes, and draws
 * ranges of them through one vertex array that remembers the layout.
 */
#include "engine/render/gl/device_mesh.hpp"

namespace Engine {

template <class T>
void DeviceMesh::Upload(Attribute attribute, const std::vector<T>& values, std::size_t vertexCount,
                        T fallback) {
    // A list that is too short is replaced as a whole, including the values it has. The second
    // call gets exactly `vertexCount` values, so it goes no deeper.
    if (values.size() < vertexCount) {
        Upload(attribute, std::vector<T>(vertexCount, fallback), vertexCount, fallback);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _attributes[attribute]);
    glBufferData(GL_ARRAY_BUFFER, values.size() * sizeof(T), values.data(), GL_DYNAMIC_DRAW);
    glVertexAttribPointer(attribute, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(attribute);
}

void DeviceMesh::Refresh(const Mesh& mesh) {
    if (std::exchange(_version, mesh.Version()) == mesh.Version()) {
        return;
    }
    const MeshData& data = mesh.Data();
    const std::size_t vertexCount = data.positions.size();
    // Must come first, as the vertex array that is bound records the attribute pointers and the
    // index buffer set below.
    glBindVertexArray(_array);
    Upload(Position, data.positions, vertexCount, Vec3(0));
    Upload(Normal, data.normals, vertexCount, Vec3(0, 1, 0));
    Upload(Uv, data.uvs, vertexCount, Vec2(0));
    Upload(VertexColor, data.colors, vertexCount, Colors::White);
    Upload(Extra, data.extras, vertexCount, Vec4(0));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, data.indices.size() * sizeof(GLuint), data.indices.data(),
                 GL_DYNAMIC_DRAW);
}

void DeviceMesh::Draw(IndexRange range) const {
    // GL wants the start in bytes: a range whose first index is 6 starts at byte 24.
    glBindVertexArray(_array);
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.first * sizeof(GLuint)));
}

} // namespace Engine

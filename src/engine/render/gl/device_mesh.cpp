#include "engine/render/gl/device_mesh.hpp"

namespace Engine {

template <class T>
void DeviceMesh::Upload(Attribute attribute, const std::vector<T>& values, std::size_t vertexCount) {
    if (values.size() < vertexCount) {
        glDisableVertexAttribArray(attribute);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _attributes[attribute]);
    glBufferData(GL_ARRAY_BUFFER, values.size() * sizeof(T), values.data(), GL_DYNAMIC_DRAW);
    glVertexAttribPointer(attribute, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(attribute);
}

void DeviceMesh::Refresh(const Mesh& mesh) {
    if (std::exchange(_shapeVersion, mesh.ShapeVersion()) == mesh.ShapeVersion()) {
        return;
    }
    const MeshData& data = mesh.Data();
    const std::size_t vertexCount = data.positions.size();
    glBindVertexArray(_array);
    Upload(Position, data.positions, vertexCount);
    Upload(Normal, data.normals, vertexCount);
    if (std::exchange(_version, mesh.Version()) == mesh.Version()) {
        return;
    }
    Upload(Uv, data.uvs, vertexCount);
    Upload(VertexColor, data.colors, vertexCount);
    Upload(Extra, data.extras, vertexCount);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, data.indices.size() * sizeof(GLuint), data.indices.data(),
                 GL_DYNAMIC_DRAW);
}

void DeviceMesh::Draw(IndexRange range) const {
    glBindVertexArray(_array);
    // What a shader gets for the attributes that the mesh lacks.
    glVertexAttrib3f(Normal, 0, 1, 0);
    glVertexAttrib2f(Uv, 0, 0);
    glVertexAttrib4f(VertexColor, 1, 1, 1, 1);
    glVertexAttrib4f(Extra, 0, 0, 0, 0);
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.first * sizeof(GLuint)));
}

} // namespace Engine

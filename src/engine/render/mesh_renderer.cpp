/*
 * Hands a mesh to the cameras with its blend shapes already added in. While every weight is zero,
 * the shared mesh goes out as it is. Otherwise a private copy is drawn, rebuilt only after a
 * weight or the source mesh's version has changed.
 */
#include "engine/render/mesh_renderer.hpp"

#include <algorithm>

namespace Engine {
namespace {

// Stops at the shorter list, so a shape without normals leaves the normals alone.
void AddScaled(std::span<Vec3> values, std::span<const Vec3> offsets, float scale) {
    for (std::size_t i = 0; i < std::min(values.size(), offsets.size()); ++i) {
        values[i] += offsets[i] * scale;
    }
}

} // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, Material material) : _material(std::move(material)) {
    SetMesh(std::move(mesh));
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    // The version alone can't tell two meshes apart, as both may stand at 0, so the copy is
    // dropped.
    _blended = nullptr;
    if (_mesh) {
        // Weights carry over by index to the new mesh; added ones start at zero.
        _weights.resize(_mesh->Data().blendShapes.size());
    }
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (std::exchange(_weights.at(index), weight) != weight) {
        // Versions count up from 0, so -1 matches none and forces a rebuild.
        _blendedVersion = -1;
    }
}

const MeshPtr& MeshRenderer::BlendedMesh() {
    if (!_mesh || std::ranges::all_of(_weights, [](float weight) { return weight == 0; })) {
        return _mesh;
    }
    if (!_blended || _blendedVersion != _mesh->Version()) {
        Blend();
    }
    return _blended;
}

void MeshRenderer::Blend() {
    if (!_blended) {
        _blended = Mesh::Create();
    }
    // Starts from the unblended data each time, so offsets don't pile up.
    MeshData& blended = _blended->Edit() = _mesh->Data();
    // The mesh may have gained or lost shapes since SetMesh sized the weights.
    for (std::size_t i = 0; i < std::min(_weights.size(), blended.blendShapes.size()); ++i) {
        // A weight of 50 adds half of each offset.
        AddScaled(blended.positions, blended.blendShapes[i].positions, _weights[i] / 100);
        AddScaled(blended.normals, blended.blendShapes[i].normals, _weights[i] / 100);
    }
    _blendedVersion = _mesh->Version();
}

void MeshRenderer::Collect(const Camera&, std::vector<DrawItem>& items) {
    items.push_back({BlendedMesh(), &_material, Object().LocalToWorld()});
}

} // namespace Engine

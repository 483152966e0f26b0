#pragma once

#include "engine/render/renderer.hpp"

namespace Engine {

/// Draws a mesh, which others may share, with materials of its own.
class MeshRenderer final : public Renderer {
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr, Material material = {});

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);

    /// One for each slot of the mesh; a slot with an empty material is not drawn.
    std::vector<Material>& Materials() { return _materials; }
    Material& GetMaterial(int slot = 0) { return _materials.at(slot); }
    const Material& GetMaterial(int slot = 0) const { return _materials.at(slot); }
    void SetMaterial(Material material, int slot = 0) { _materials.at(slot) = std::move(material); }

    /// 100 applies the whole shape.
    float BlendShapeWeight(int index) const { return _weights.at(index); }
    void SetBlendShapeWeight(int index, float weight);
    /// The mesh as it is drawn, with the blend shapes applied.
    const MeshPtr& BlendedMesh();

    void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

private:
    void Blend();

    MeshPtr _mesh;
    std::vector<Material> _materials;
    std::vector<float> _weights;
    MeshPtr _blended;
    /// The shape version of the mesh that `_blended` stands for; -1 when it is stale.
    int _blendedVersion = -1;
};

} // namespace Engine

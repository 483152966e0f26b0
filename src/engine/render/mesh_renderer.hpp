#pragma once

#include "engine/render/renderer.hpp"

namespace Engine {

/// Draws a mesh, which others may share, with a material of its own.
class MeshRenderer final : public Renderer {
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr, Material material = {});

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);

    /// With an empty material nothing is drawn.
    Material& GetMaterial() { return _material; }
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(Material material) { _material = std::move(material); }

    /// 100 applies the whole shape.
    float BlendShapeWeight(int index) const { return _weights.at(index); }
    void SetBlendShapeWeight(int index, float weight);

    void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

private:
    /// The mesh as it is drawn, with the blend shapes applied.
    const MeshPtr& BlendedMesh();
    void Blend();

    MeshPtr _mesh;
    Material _material;
    std::vector<float> _weights;
    MeshPtr _blended;
    /// The version of the mesh that `_blended` stands for; -1 when it is stale.
    int _blendedVersion = -1;
};

} // namespace Engine

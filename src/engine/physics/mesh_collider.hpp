#pragma once

#include "engine/physics/collider.hpp"
#include "engine/render/mesh.hpp"

#include <memory>

namespace Engine {

/// The triangles of a mesh, hit from either side and without gaps along their edges. The mesh's vertices
/// may move, and the next ray finds them where they are; its triangles stay the same.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh);
    ~MeshCollider() override;

private:
    class Tree;

    Bounds LocalBounds() override;
    std::optional<double> Intersect(const LocalRay& ray, double entry) override;

    MeshPtr _mesh;
    std::unique_ptr<Tree> _tree;
    Bounds _bounds;
    /// The version of the mesh that tree and bounds stand for.
    std::optional<int> _fittedVersion;
};

} // namespace Engine

#pragma once

#include "engine/deform/outline.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// Deforms a slab-shaped mesh by the `Bulge`s on its object. Renderers and colliders of that mesh follow.
/// How deep each vertex lies in a crease, from 0 to 1, is left in the x of its extra attribute.
class ModifierStack final : public Component {
public:
    /// The vertices of `mesh` at y = 0 are its rim, in order. `dentUnit` is the length of a `Dent`'s unit in
    /// the mesh's units.
    ModifierStack(MeshPtr mesh, float dentUnit);

    /// Starts again from the undeformed mesh and applies every bulge that is switched on.
    void ApplyNow();

    /// The deformed rim, in dent units.
    const Outline& Rim() const { return _rim; }

private:
    Outline RimOf(const std::vector<Vec3>& positions) const;

    MeshPtr _mesh;
    float _dentUnit;
    /// In dent units.
    std::vector<Vec3> _restPositions;
    Outline _restRim;
    Outline _rim;
};

} // namespace Engine

/*
 * Deforms a mesh from a stored rest shape, so repeated calls don't add up. `ApplyNow` gathers the
 * dents of the enabled bulges, presses them into a copy of that shape in dent units, and only then
 * scales back to the mesh's units.
 */
#include "engine/deform/modifier_stack.hpp"

#include "engine/deform/bulge.hpp"

namespace Engine {

ModifierStack::ModifierStack(MeshPtr mesh, float dentUnit)
    : _mesh(std::move(mesh)), _dentUnit(dentUnit), _restPositions(_mesh->Data().positions) {
    for (Vec3& position : _restPositions) {
        position /= _dentUnit;
    }
    _rim = _restRim = RimOf(_restPositions);
    _mesh->Edit().extras.assign(_restPositions.size(), Vec4(0));
}

void ModifierStack::ApplyNow() {
    std::vector<Dent> dents;
    for (const Component* component : Object().Components()) {
        const auto* bulge = dynamic_cast<const Bulge*>(component);
        if (bulge && bulge->IsEnabled()) {
            dents.push_back(bulge->ToDent());
        }
    }

    MeshData& mesh = _mesh->Edit();
    mesh.positions = _restPositions;
    std::vector<float> creases(mesh.positions.size());
    DentField(dents, _restRim).Press(mesh.positions, creases);
    // Must come before the loop that scales the positions, since the rim is kept in dent units.
    _rim = RimOf(mesh.positions);

    for (std::size_t i = 0; i < creases.size(); ++i) {
        mesh.positions[i] *= _dentUnit;
        mesh.extras[i].x = creases[i];
    }
    mesh.RecalculateNormals();
}

Outline ModifierStack::RimOf(const std::vector<Vec3>& positions) const {
    Outline rim;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Tests the rest height, so the same vertices make up the rim whatever the dents did to
        // them.
        if (_restPositions[i].y == 0) {
            rim.points.push_back(FromAbove(positions[i]));
        }
    }
    return rim;
}

} // namespace Engine

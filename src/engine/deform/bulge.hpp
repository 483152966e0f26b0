#pragma once

#include "engine/deform/dent_field.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// One dent across the mesh of the `ModifierStack` on the same object. A change shows at the stack's next
/// `ApplyNow`; a bulge that is switched off does nothing.
class Bulge final : public Component {
public:
    /// The y amount of a groove of full depth.
    static constexpr float FullGrooveAmount = -9;
    /// The z amount that takes one unit away from the mesh's width on the gizmo's axis.
    static constexpr float AmountPerPinchedUnit = -2.2f;
    static constexpr float UsualFallOff = 40;

    /// Lays the dent's line on the mesh.
    struct Gizmo {
        /// The line lies -x from the mesh's origin along the gizmo's turned x axis, in the mesh's units.
        Vec3 position{0};
        /// Euler angles; the line runs along the z axis turned about y.
        Vec3 rotation{0};
        /// x is the stack's dent unit.
        Vec3 scale{1};
    };

    Vec3 Amount() const { return _amount; }
    void SetAmount(Vec3 amount) { _amount = amount; }

    /// The greater x is, the narrower the dent.
    void SetFallOff(Vec3 fallOff) { _fallOff = fallOff; }

    const Gizmo& GetGizmo() const { return _gizmo; }
    void SetGizmo(const Gizmo& gizmo) { _gizmo = gizmo; }

    /// Notes the width, in dent units, by which the z amount was worked out. That width depends on the
    /// dents that came before; dividing by it again frees the shape from their order.
    void SetChordLength(float length) { _chordLength = length; }

    Dent ToDent() const;

private:
    Vec3 _amount{0};
    Vec3 _fallOff{UsualFallOff, 0, 0};
    Gizmo _gizmo;
    float _chordLength = 0;
};

} // namespace Engine

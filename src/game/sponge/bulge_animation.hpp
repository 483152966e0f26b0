#pragma once

#include "engine/core/action.hpp"
#include "engine/core/ref.hpp"
#include "engine/deform/bulge.hpp"

/// Drives the amount of one bulge. Once the bulge is destroyed, as a reset may do in mid-animation, there
/// is nothing left to drive.
class BulgeAnimation final {
public:
    BulgeAnimation(Ref<Engine::Bulge> target, Action onUpdate);

    /// Sets the amount and calls `onUpdate`.
    void SetFrame(Vec3 value) const;
    Vec3 GetAmount() const;

    Ref<Engine::Bulge> Target() const { return _target; }

private:
    Ref<Engine::Bulge> _target;
    Action _onUpdate;
};

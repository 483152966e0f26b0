#pragma once

#include "engine/core/color.hpp"
#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"
#include "engine/tween/curve.hpp"

class Band;

/// Makes a band pulse red and begin to part, as if it were being cut.
class TutorialAnimation final : public Engine::Owner {
public:
    /// The curve gives the cut shape's weight over half a pulse, in seconds.
    explicit TutorialAnimation(Engine::Curve bandCutAnimationEase);

    void Animate(Band& band);
    /// Leaves the band as it was.
    void Dispose();

private:
    Routine AnimateBand();
    /// `time` is on the curve.
    void Pose(float time) const;
    void AnimateColor(float redness) const;
    void AnimateMesh(float time) const;

    Engine::Curve _bandCutAnimationEase;
    Ref<Band> _currentBand;
    Color _darkColor;
    Color _lightColor;
    RoutineHandle _animateBandRoutine;
};

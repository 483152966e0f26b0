#pragma once

#include "engine/deform/outline.hpp"

#include <span>
#include <vector>

namespace Engine {

/// What one tight loop does to a soft slab. Lengths are in dent units, in which the slab is about
/// nine across.
struct Dent {
    /// Any more would leave no foam under the loop.
    static constexpr float MostPinch = 0.9f;

    /// A point of the loop's line, and the line's unit direction.
    Vec2 origin{0};
    Vec2 along{0, 1};
    /// The share of the slab's width on the line that is taken away.
    float pinch = 0;
    /// 1 for a groove of full depth.
    float depth = 0;
    /// Scales how far to each side of the line the slab gives way.
    float spread = 1;
};

/// Presses any number of dents into a slab at once, so that their order never matters.
///
/// The foam flows for a few steps along a velocity field, and a flow does not fold. Each dent pulls
/// along its own line. Where dents compete the nearest wins, so foam on a line stays on that line
/// and the crease stays under its loop. For the same reason a dent pulls towards the points where
/// other dents cross it, and towards the middle of its chord only when none does.
class DentField final {
public:
    /// `rim` is the undented slab's outline. Dents that miss it do nothing.
    DentField(std::span<const Dent> dents, const Outline& rim);

    /// Moves `points` (y = 0 is the slab's mid-plane) and writes for each how deep in a crease it
    /// lies, from 0 to 1.
    void Press(std::span<Vec3> points, std::span<float> creases) const;

private:
    struct Pull {
        Dent dent;
        Chord chord;
        /// The stretch of the line that keeps its length; everything beyond is drawn towards it.
        Chord held;
        float reach = 0;
    };
    struct Batch;

    Chord HeldStretch(const Pull& pull) const;
    void Flow(Batch& batch, int step) const;
    void Groove(Batch& batch) const;

    std::vector<Pull> _pulls;
};

} // namespace Engine

#pragma once

#include "game/bands/tube_mesh.hpp"

#include <vector>

/// Where a band's rubber runs in the world. The blend shapes move the centre line and not the skin, so the
/// rubber stays round and equally thick however unevenly the band is scaled.
struct BandShape {
    /// The centre line of one half of the loop: from the middle of the upper strand round the end on `side`
    /// (1 or -1) to the middle of the lower strand.
    std::vector<TubePoint> Half(float side) const;

    bool operator==(const BandShape&) const = default;

    /// With no blend shape, the band is a flat loop around these two.
    Vec3 heldFrom{0};
    Vec3 heldTo{0};

    /// The upright loop: its middle, and the ways from there to one end and to the top of what it wraps.
    Vec3 center{0};
    Vec3 toEnd{1, 0, 0};
    Vec3 toTop{0, 1, 0};

    // Weights from 0 to 1.
    /// From the flat loop to the upright one.
    float attach = 0;
    /// Pulled tight into the dent.
    float bend = 0;
    /// Snapped into two pieces that fly apart.
    float cut = 0;

    /// How much further the pieces have flown since.
    float drift = 0;
};

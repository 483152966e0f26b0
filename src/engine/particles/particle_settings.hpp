#pragma once

#include "engine/core/color.hpp"
#include "engine/tween/curve.hpp"

#include <string>
#include <vector>

namespace Engine {

/// A number that is drawn anew for each particle; in a file, one number or [least, most].
struct RandomRange {
    float min = 0;
    float max = 0;

    static RandomRange Read(const JsonReader& json);
    float Draw() const;
};

/// What a particle system throws, and how it flies. Lengths are units of the UI, angles are degrees
/// counter-clockwise from the right, times are seconds.
struct ParticleSettings {
    /// A row of white, square pictures, of which each particle takes one.
    std::string picture;
    std::vector<Color> colors;

    /// They are born between two points of the system's rectangle, in fractions of it, moved by `offset`.
    Vec2 anchor{0.5f};
    Vec2 anchorTo{0.5f};
    Vec2 offset{0};

    int count = 0;
    /// The particles are born evenly from `delay` until `duration` later.
    float delay = 0;
    float duration = 0;
    RandomRange lifetime;

    RandomRange direction;
    /// How far along its direction a particle starts.
    RandomRange radius;
    RandomRange speed;
    float gravity = 0;
    /// The rate at which the air takes speed away.
    float drag = 0;

    RandomRange size;
    /// Degrees a second in the screen's plane, and out of it as a scrap of paper tumbles.
    RandomRange spin;
    RandomRange tumble;
    /// Factors over a particle's life, from 0 to 1.
    Curve sizeOverLife;
    Curve alphaOverLife;

    static ParticleSettings Read(const JsonReader& json);
};

} // namespace Engine

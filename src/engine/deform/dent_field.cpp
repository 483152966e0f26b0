#include "engine/deform/dent_field.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

// Every level's picture is drawn over the shapes that these numbers give. After a change, bake all
// levels again and look at them.
constexpr int FlowSteps = 8;
constexpr float BaseReach = 1.6f;
constexpr float ReachPerChordLength = 0.23f;
/// Half the width of a notch's rounded floor, where the loop lies.
constexpr float FloorRadius = 0.22f;
/// Steep walls with a long shoulder make a lobe round instead of pointed.
constexpr float WallSteepness = 1.4f;
/// Foam is drawn sideways into the notch, so that the lobes close around the loop.
constexpr float Gather = 0.4f;
/// Near their crossing two dents pull as one. Any less, and a step can overshoot it and fold the foam.
constexpr float CrossingSoftness = 0.15f;
/// A crossing this near the rim holds nothing and this far inside holds fast.
constexpr float LooseCrossing = 0.2f;
constexpr float FirmCrossing = 1.2f;
/// A dent that is still growing holds its crossings fast from this pinch on.
constexpr float FirmPinch = 0.3f;
constexpr float BaseGrooveWidth = 0.55f;
constexpr float GrooveWidthPerReach = 0.27f;
/// The share of the slab's height that a full groove takes away.
constexpr float GrooveSink = 0.54f;

/// The distance from a line, flattened near 0.
float Softened(float side) {
    return side * side / (std::abs(side) + FloorRadius);
}

float Closeness(float distance, float inverseReach) {
    return std::max(0.0f, 1 - distance * inverseReach);
}

float DepthInside(Chord chord, float at) {
    return std::min(at - chord.from, chord.to - at);
}

} // namespace

/// Points side by side in plain arrays, which lets the compiler work on several at a time.
struct DentField::Batch {
    static constexpr std::size_t Size = 64;
    using Lanes = std::array<float, Size>;

    Lanes x{};
    Lanes z{};
    /// 1 outside every groove, 0 at the bottom of one.
    Lanes uncreased{};
};

DentField::DentField(std::span<const Dent> dents, const Outline& rim) {
    for (const Dent& dent : dents) {
        if (const std::optional<Chord> chord = rim.ChordAlong(dent.origin, dent.along)) {
            const float reach = (BaseReach + ReachPerChordLength * chord->Length()) * dent.spread;
            _pulls.push_back({.dent = dent, .chord = *chord, .held = {}, .reach = reach});
        }
    }
    for (Pull& pull : _pulls) {
        pull.held = HeldStretch(pull);
    }
}

Chord DentField::HeldStretch(const Pull& pull) const {
    struct Crossing {
        float at;
        float hold;
    };
    std::vector<Crossing> crossings;
    float holdSum = 0;
    float heldPlaceSum = 0;
    float firmest = 0;
    for (const Pull& other : _pulls) {
        const float sine = Cross(pull.dent.along, other.dent.along);
        if (std::abs(sine) < 1e-3f) {
            continue;
        }
        const Vec2 between = other.dent.origin - pull.dent.origin;
        const float at = Cross(between, other.dent.along) / sine;
        const float atOther = Cross(between, pull.dent.along) / sine;
        const float inside = std::min(DepthInside(pull.chord, at), DepthInside(other.chord, atOther));
        const float hold = glm::smoothstep(LooseCrossing, FirmCrossing, inside) *
                           std::clamp(other.dent.pinch / FirmPinch, 0.0f, 1.0f);
        crossings.push_back({at, hold});
        holdSum += hold;
        heldPlaceSum += hold * at;
        firmest = std::max(firmest, hold);
    }

    const float middle = pull.chord.Middle();
    const float centre = holdSum > 0 ? glm::mix(middle, heldPlaceSum / holdSum, firmest) : middle;
    Chord held{centre, centre};
    for (const Crossing& crossing : crossings) {
        const float at = glm::mix(centre, crossing.at, crossing.hold);
        held = {std::min(held.from, at), std::max(held.to, at)};
    }
    return held;
}

void DentField::Press(std::span<Vec3> points, std::span<float> creases) const {
    for (std::size_t first = 0; first < points.size(); first += Batch::Size) {
        const std::span<Vec3> slice = points.subspan(first, std::min(Batch::Size, points.size() - first));
        Batch batch;
        for (std::size_t i = 0; i < slice.size(); ++i) {
            batch.x[i] = slice[i].x;
            batch.z[i] = slice[i].z;
        }
        for (int step = 0; step < FlowSteps; ++step) {
            Flow(batch, step);
        }
        Groove(batch);
        for (std::size_t i = 0; i < slice.size(); ++i) {
            const float crease = 1 - batch.uncreased[i];
            slice[i] = {batch.x[i], slice[i].y * (1 - GrooveSink * crease), batch.z[i]};
            creases[first + i] = std::max(0.0f, crease);
        }
    }
}

void DentField::Flow(Batch& batch, int step) const {
    Batch::Lanes moveX{};
    Batch::Lanes moveZ{};
    Batch::Lanes says{};
    for (const Pull pull : _pulls) {
        const Dent dent = pull.dent;
        const float inverseReach = 1 / pull.reach;
        for (std::size_t i = 0; i < Batch::Size; ++i) {
            const Vec2 offset{batch.x[i] - dent.origin.x, batch.z[i] - dent.origin.y};
            const float side = Cross(dent.along, offset);
            const float place = offset.x * dent.along.x + offset.y * dent.along.y;
            const float distance = Softened(side);
            const float closeness = Closeness(distance, inverseReach);
            const float pinch = dent.pinch * closeness * closeness / (1 + WallSteepness * distance);

            // The steps' factors multiply up to exactly 1 - pinch.
            const float shrink = pinch / (FlowSteps - pinch * static_cast<float>(step));
            const float slide = (std::min(std::max(place, pull.held.from), pull.held.to) - place) * shrink;
            const float gather = -side * pinch * (Gather / FlowSteps);

            const float say = std::abs(dent.pinch) * closeness / (distance + CrossingSoftness);
            moveX[i] += say * (dent.along.x * slide - dent.along.y * gather);
            moveZ[i] += say * (dent.along.y * slide + dent.along.x * gather);
            says[i] += say;
        }
    }
    for (std::size_t i = 0; i < Batch::Size; ++i) {
        const float share = 1 / (says[i] + 1e-9f);
        batch.x[i] += moveX[i] * share;
        batch.z[i] += moveZ[i] * share;
    }
}

void DentField::Groove(Batch& batch) const {
    batch.uncreased.fill(1);
    for (const Pull& pull : _pulls) {
        const Dent dent = pull.dent;
        const float inverseWidth = 1 / (BaseGrooveWidth + GrooveWidthPerReach * pull.reach);
        for (std::size_t i = 0; i < Batch::Size; ++i) {
            const float side = Cross(dent.along, {batch.x[i] - dent.origin.x, batch.z[i] - dent.origin.y});
            const float closeness = Closeness(Softened(side), inverseWidth);
            batch.uncreased[i] *= 1 - dent.depth * closeness * closeness * closeness;
        }
    }
}

} // namespace Engine

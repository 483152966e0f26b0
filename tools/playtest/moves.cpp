/*
 * Works out strokes for the finger from the state of the level. WorstBand looks for the stroke
 * that fits the open nodes least, and SwipeAcross for one that crosses a single band. Both try a
 * fixed set of candidates in the level's space, using the physics, the main camera and the UI to
 * reject unsuitable ones, and turn the winner into pixels at the end. They therefore need a level
 * on the screen.
 */
#include "playtest/moves.hpp"

#include "playtest/finger.hpp"
#include "game/bands/band.hpp"
#include "game/modes/cut/band_detector.hpp"
#include "toolkit/extensions/layers.hpp"
#include "toolkit/extensions/vectors.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"

namespace Playtest::Moves {
namespace {

using Extensions::WithY;

// A point around the origin at node height. A negative radius gives the opposite side: 90 degrees
// at -2 is the same point as 270 degrees at 2.
Vec3 OnCircle(int degrees, float radius) {
    return WithY(Engine::Euler({0, degrees, 0}) * Engine::Axis::Forward * radius, Gameplay::NodeHeight);
}

// How far a stroke is from the nearest correct one: the distances of both its ends from a pair's
// line, added up, for the pair where this sum is smallest. Ends that are 1 and 2 off give 3. The
// lines are endless, so a stroke beyond the nodes but in line with them counts as exact. With no
// nodes the result is the largest float.
float ErrorOf(Vec3 from, Vec3 to, const std::vector<Gameplay::Node>& openNodes) {
    float smallest = std::numeric_limits<float>::max();
    for (const Gameplay::Node& node : openNodes) {
        const auto offLine = [&](Vec3 point) {
            return glm::distance(point, Extensions::GetClosestPointOnInfiniteLine(point, node.localPosition,
                                                                                  node.twinPosition));
        };
        smallest = std::min(smallest, offLine(from) + offLine(to));
    }
    return smallest;
}

bool IsOverSponge(Vec3 point) {
    return Engine::Physics::Raycast({WithY(point, 10), -Engine::Axis::Up}, Layers::Sponge).has_value();
}

/// Whether a swipe begins and ends beside `band`, and meets it and nothing else between.
bool CrossesOnly(Vec3 from, Vec3 to, const Band& band) {
    constexpr int Samples = 40;
    // The band may be met at samples 6 to 34 of 0 to 40, so the first and last 15% of the swipe
    // must be free of any band.
    constexpr int Margin = 6;
    const BandDetector detector(Engine::Camera::Main()->Object());
    bool crossed = false;
    for (int i = 0; i <= Samples; ++i) {
        if (const GameObject* met = detector.BandAt(Engine::Lerp(from, to, float(i) / Samples))) {
            if (met != &band.Object() || i < Margin || i > Samples - Margin) {
                return false;
            }
            crossed = true;
        }
    }
    return crossed;
}

} // namespace

Stroke WorstBand(const std::vector<Gameplay::Node>& openNodes) {
    // It ends over the sponge, so that it can't be given up as a miss.
    std::pair<Vec3, Vec3> worst{OnCircle(0, 5), OnCircle(0, 0)};
    float worstError = 0;
    for (int degrees = 0; degrees < 360; degrees += 10) {
        // The strokes start 5 from the centre and end at it, or 1 or 2 beyond it.
        for (const float reach : {0.0f, 1.0f, 2.0f}) {
            const Vec3 from = OnCircle(degrees, 5);
            const Vec3 to = OnCircle(degrees, -reach);
            const float error = ErrorOf(from, to, openNodes);
            // A start under the UI is rejected because the press would go to the UI instead of the
            // level. If no candidate passes, the stroke set at the top is returned.
            if (error > worstError && IsOverSponge(to) && !Finger::IsCovered(Finger::PixelOf(from))) {
                worst = {from, to};
                worstError = error;
            }
        }
    }
    return {Finger::PixelOf(worst.first), Finger::PixelOf(worst.second)};
}

// Tries 27 swipes at right angles to the band, each centred on it: the longest first, and for each
// length from the middle of the band out towards its ends. Shorter ones can still fit where a
// neighbouring band is close. Returns nothing if all of them touch another band or start or end
// too near this one.
std::optional<Stroke> SwipeAcross(const Band& band) {
    const Band::Span span = band.CalculateCurrentPoints();
    const Vec3 across = Engine::Normalized(glm::cross(span.right - span.left, Engine::Axis::Up));
    // Half the length of the swipe, as it goes this far to both sides: 0.9 makes a stroke of 1.8.
    for (const float reach : {0.9f, 0.6f, 0.45f}) {
        for (const float along : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.1f, 0.9f, 0.03f, 0.97f}) {
            const Vec3 middle = WithY(Engine::Lerp(span.left, span.right, along), span.top);
            if (CrossesOnly(middle - across * reach, middle + across * reach, band)) {
                return Stroke{Finger::PixelOf(middle - across * reach),
                              Finger::PixelOf(middle + across * reach)};
            }
        }
    }
    return std::nullopt;
}

} // namespace Playtest::Moves

/*
 * Works out, as seen from above, where bands and sponge meet. BandLine turns a pair of nodes into
 * an origin and a unit direction, and LevelGeometry cuts such lines with the plain outline,
 * presses them in as dents, or moves nodes along them. Points become 2D through FromAbove and get
 * their height back only when a node is placed.
 */
#include "devtools/baking/level_geometry.hpp"

#include "game/sponge/sponges_settings.hpp"
#include "engine/deform/dent_field.hpp"

#include <cmath>

namespace Baking {
namespace {

constexpr Vec2 PlayAreaHalfSize{5.9f, 6.1f};
constexpr float NodeClearance = 1;
/// The walls of a notch stretch the outline to many times its length.
constexpr int PointsPerOutlinePoint = 4;

} // namespace

BandLine::BandLine(const Gameplay::NodesPair& pair)
    : origin(Engine::FromAbove(pair.firstPosition)), direction(0, 1) {
    const Vec2 span = Engine::FromAbove(pair.secondPosition) - origin;
    // Two nodes in one place have no direction, and normalizing a zero vector would give NaN, so
    // the default (0, 1) stays.
    if (glm::length(span) > 0) {
        direction = glm::normalize(span);
    }
}

float BandLine::DistanceTo(Vec3 point) const {
    // With a direction of length 1, the cross product is the distance at right angles to the line,
    // which has no ends here.
    return std::abs(Engine::Cross(direction, Engine::FromAbove(point) - origin));
}

std::optional<Engine::Chord> BandLine::ChordOf(const Engine::Outline& outline) const {
    return outline.ChordAlong(origin, direction);
}

LevelGeometry::LevelGeometry(const Level::Parameters& level)
    : _level(level),
      _plain(Gameplay::SpongesSettings::Instance().GetSpongeParameters(level.spongeType).outline) {}

// Returns the outline with all the given bands on at once; with no bands it is the plain one, only
// with more points.
Engine::Outline LevelGeometry::Under(std::span<const Gameplay::NodesPair> pairs) const {
    std::vector<Engine::Dent> dents;
    for (const Gameplay::NodesPair& pair : pairs) {
        const BandLine line(pair);
        dents.push_back({.origin = line.origin, .along = line.direction, .pinch = _level.squeezeFactor});
    }
    std::vector<Vec3> points;
    for (const Vec2 point :
         _plain.Resampled(PointsPerOutlinePoint * static_cast<int>(_plain.points.size())).points) {
        points.emplace_back(point.x, 0, point.y);
    }
    // Press fills this in as well, but an outline needs only the moved points.
    std::vector<float> creases(points.size());
    Engine::DentField(dents, _plain).Press(points, creases);

    Engine::Outline outline;
    std::ranges::transform(points, std::back_inserter(outline.points), Engine::FromAbove);
    return outline;
}

// A band that misses the sponge comes back unchanged. Otherwise the first node goes out against
// the direction and the second along it, so they keep their ends.
Gameplay::NodesPair LevelGeometry::Fitted(Gameplay::NodesPair pair) const {
    const BandLine line(pair);
    if (const std::optional<Engine::Chord> chord = line.ChordOf(_plain)) {
        pair.firstPosition = NodeBeyond(line.At(chord->from), -line.direction);
        pair.secondPosition = NodeBeyond(line.At(chord->to), line.direction);
    }
    return pair;
}

Vec3 LevelGeometry::NodeBeyond(Vec2 rimPoint, Vec2 outwards) const {
    constexpr float Step = 0.02f;
    Vec2 point = rimPoint;
    // Walks in steps of 0.02 until the sponge is 1 away, about 50 steps from a straight rim. It
    // looks two steps ahead, so near the edge of the play area it stops early with less clearance.
    while (_plain.SignedDistance(point) < NodeClearance && IsInPlayArea(point + outwards * (2 * Step))) {
        point += outwards * Step;
    }
    // Rounds to hundredths, so 3.4567 is kept as 3.46.
    point = glm::round(point * 100.0f) / 100.0f;
    return {point.x, Gameplay::NodeHeight, point.y};
}

// The edge itself counts as inside, so a point clamped by IntoPlayArea passes.
bool LevelGeometry::IsInPlayArea(Vec2 point) {
    return glm::all(glm::lessThanEqual(glm::abs(point), PlayAreaHalfSize));
}

Vec2 LevelGeometry::IntoPlayArea(Vec2 point) {
    return glm::clamp(point, -PlayAreaHalfSize, PlayAreaHalfSize);
}

} // namespace Baking

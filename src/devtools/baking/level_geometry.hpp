#pragma once

#include "game/level/level.hpp"
#include "engine/deform/outline.hpp"

#include <span>

namespace Baking {

/// A pair's line seen from above.
struct BandLine {
    explicit BandLine(const Gameplay::NodesPair& pair);

    Vec2 At(float distance) const { return origin + direction * distance; }
    float DistanceTo(Vec3 point) const;
    std::optional<Engine::Chord> ChordOf(const Engine::Outline& outline) const;

    /// The first node, and the unit direction to the second.
    Vec2 origin;
    Vec2 direction;
};

/// The outlines that a level's sponge takes under its bands, in world units, worked out without a
/// scene by the same dent field as in the game.
class LevelGeometry final {
public:
    explicit LevelGeometry(const Level::Parameters& level);

    const Engine::Outline& Plain() const { return _plain; }
    /// Under the Form bands: the level's target.
    Engine::Outline Solved() const { return Under(_level.PairsOfType(NodeType::Form)); }
    Engine::Outline Under(std::span<const Gameplay::NodesPair> pairs) const;

    /// `pair` with both nodes slid along their line to just outside the sponge and inside the play
    /// area. A pair that misses the sponge comes back unchanged.
    Gameplay::NodesPair Fitted(Gameplay::NodesPair pair) const;

    /// Whether a node at `point` can be reached on every screen.
    static bool IsInPlayArea(Vec2 point);
    /// The point of the play area nearest to `point`.
    static Vec2 IntoPlayArea(Vec2 point);

private:
    Vec3 NodeBeyond(Vec2 rimPoint, Vec2 outwards) const;

    Level::Parameters _level;
    Engine::Outline _plain;
};

} // namespace Baking

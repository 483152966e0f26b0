/*
 * Looks for what would make a level unplayable, unfair or ugly and describes each finding in a
 * sentence. A Checker works out the solved outline and the outline under all bands once, then goes
 * through the band counts, each band in turn, and the pictures, adding to one list of warnings.
 * Distances to an outline are negative inside the sponge and positive outside, which the node and
 * notch checks both rely on.
 */
#include "devtools/baking/level_checks.hpp"

#include "devtools/baking/level_geometry.hpp"
#include "devtools/baking/silhouette.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Baking {
namespace {

using Gameplay::NodesPair;

// Fitted nodes aim at a clearance of 1, so this range leaves room on both sides for nodes placed
// by hand.
constexpr float LeastNodeClearance = 0.5f;
constexpr float MostNodeClearance = 1.8f;
constexpr float LeastNotchDepth = 0.45f;
/// How far off the line each end of a sloppy drag lies.
constexpr float Sloppiness = 0.3f;
/// The room that a finger needs between the band it cuts and any other.
constexpr float SwipeRoom = 0.6f;
/// Some ink must spill, or a colour would not reach the rim.
constexpr float MostSpilledInk = 0.3f;

std::string Bands(int count) {
    return fmt::format("{} band{}", count, count == 1 ? "" : "s");
}

class Checker final {
public:
    // Both outlines are computed from `_geometry`, so it has to stay declared before them. The
    // level is kept by reference and must outlive the checker.
    explicit Checker(const Level::Parameters& level)
        : _level(level),
          _geometry(level),
          _solved(_geometry.Solved()),
          _allBandsOn(_geometry.Under(level.nodesPairs)) {}

    std::vector<std::string> Run() {
        CheckBandCounts();
        for (const NodesPair& pair : _level.nodesPairs) {
            CheckBand(pair);
        }
        CheckPictures();
        return _warnings;
    }

private:
    // The format string's type has the placeholders checked against the arguments when the code is
    // compiled.
    template <typename... Args>
    void Warn(fmt::format_string<Args...> text, Args&&... args) {
        _warnings.push_back(fmt::format(text, std::forward<Args>(args)...));
    }

    bool IsCutLevel() const { return _level.gameMode == Gameplay::GameMode::Cut; }

    void CheckBandCounts() {
        const bool hasCutBands = !_level.PairsOfType(NodeType::Cut).empty();
        if (_level.PairsOfType(NodeType::Form).empty()) {
            Warn("there is no band that stays");
        }
        if (IsCutLevel() && !hasCutBands) {
            Warn("a cut level needs {}", NeededBand(_level));
        }
        if (!IsCutLevel() && hasCutBands) {
            Warn("a stretch level has no band to cut: untick cut, or set Game mode to Cut");
        }
        // Only stretch levels are held to this: each place needs one band from the player, so 2
        // bands for 3 places give a warning.
        if (!IsCutLevel() && _level.bandsCount != std::ssize(_level.nodesPairs)) {
            Warn("the player gets {} for {} places", Bands(_level.bandsCount), _level.nodesPairs.size());
        }
        // The editor gives handles to the first places only, as many as the count.
        for (const NodesPair& pair : _level.nodesPairs) {
            // Indices count from 0: with a count of 2, the pair of index 2 is band 3, and the
            // advice is to raise the count to 3.
            if (pair.index >= _level.bandsCount) {
                Warn("band {0} has no handle, as the level has {1}: raise the count to {0} to edit the band; "
                     "any other change to the bands leaves it out",
                     pair.index + 1, Bands(_level.bandsCount));
            }
        }
    }

    // The first two tests return early, as the later ones need a real direction and a chord
    // through the sponge. A pair without length would otherwise be measured along BandLine's
    // fallback direction.
    void CheckBand(const NodesPair& pair) {
        if (pair.firstPosition == pair.secondPosition) {
            Warn("band {} has no length: drag its two nodes apart", pair.index + 1);
            return;
        }
        if (!BandLine(pair).ChordOf(_geometry.Plain())) {
            Warn("band {} misses the sponge", pair.index + 1);
            return;
        }
        CheckNode(pair.First());
        CheckNode(pair.Second());
        CheckNotch(pair);
        // The modes fail in different ways: in a stretch level a drag can pick the wrong place, in
        // a cut level a swipe can catch the wrong band. Bands that stay in a cut level need
        // neither test.
        if (!IsCutLevel()) {
            CheckDistinct(pair);
        } else if (pair.nodeType == NodeType::Cut) {
            CheckSwipe(pair);
        }
    }

    // A node gets one warning at most, for the first test it fails. A clearance of 0.3 is too near
    // and 2.0 too far, while 0.5 and 1.8 themselves still pass.
    void CheckNode(const Gameplay::Node& node) {
        const Vec2 point = Engine::FromAbove(node.localPosition);
        const float clearance = _geometry.Plain().SignedDistance(point);
        if (!LevelGeometry::IsInPlayArea(point)) {
            Warn("band {}: the node at ({}, {}) lies outside the play area", node.index + 1, point.x,
                 point.y);
        } else if (clearance < 0) {
            Warn("band {}: the node at ({}, {}) lies on the sponge", node.index + 1, point.x, point.y);
        } else if (clearance < LeastNodeClearance || clearance > MostNodeClearance) {
            Warn("band {}: the node at ({}, {}) lies {:.1f} outside the sponge, not about 1", node.index + 1,
                 point.x, point.y, clearance);
        }
    }

    /// The notch is what this band changes in the outline of the other bands that stay.
    void CheckNotch(const NodesPair& pair) {
        // A band that stays is taken out of this list, so that it isn't part of its own
        // background. A cut band was never in it and is measured against all bands that stay.
        std::vector<NodesPair> others = _level.PairsOfType(NodeType::Form);
        std::erase(others, pair);
        const Engine::Outline without = _geometry.Under(others);
        others.push_back(pair);
        const Engine::Outline with = _geometry.Under(others);

        const BandLine line(pair);
        const Engine::Chord chord = line.ChordOf(with).value_or(Engine::Chord{});
        // The chord's ends are the bottoms of the notch on either side, measured in the outline
        // without this band. The deeper one counts: distances of -0.5 and -0.3 give a depth of
        // 0.5, which is enough.
        const float depth =
            -std::min(without.SignedDistance(line.At(chord.from)), without.SignedDistance(line.At(chord.to)));
        if (depth < LeastNotchDepth) {
            Warn("band {} leaves a notch only {:.2f} deep; a player needs {}", pair.index + 1, depth,
                 LeastNotchDepth);
        }
    }

    /// A drag goes to the pair whose line is nearest to its two ends together.
    void CheckDistinct(const NodesPair& pair) {
        for (const NodesPair& other : _level.nodesPairs) {
            const BandLine line(other);
            // Both distances are to the endless line through the other band, so bands that lie far
            // apart along the same line still count as close.
            const float apart = line.DistanceTo(pair.firstPosition) + line.DistanceTo(pair.secondPosition);
            if (other.index != pair.index && apart <= 4 * Sloppiness) {
                Warn("a sloppy drag of band {} can be taken for band {}", pair.index + 1, other.index + 1);
            }
        }
    }

    // Looks for a single point where a finger can cross this band and no other; one is enough.
    void CheckSwipe(const NodesPair& pair) {
        const BandLine line(pair);
        const Engine::Chord chord = line.ChordOf(_allBandsOn).value_or(Engine::Chord{});
        // The very ends are too small a target.
        for (float at = chord.from + 0.2f; at <= chord.to - 0.2f; at += 0.05f) {
            // The band itself is let through, as its distance to its own points is 0. Points are
            // 0.05 apart, so a chord from -2 to 2 is tried from -1.8 to about 1.8, and one shorter
            // than 0.4 has no point to try.
            const auto isClear = [&](const NodesPair& other) {
                return other == pair || DistanceToBand(line.At(at), other) >= SwipeRoom;
            };
            if (std::ranges::all_of(_level.nodesPairs, isClear)) {
                return;
            }
        }
        Warn("band {} is too short or too crowded to be swiped alone", pair.index + 1);
    }

    // Measures to the part of the band across the sponge with all bands on, not to its endless
    // line, so two bands in line with each other don't crowd one another.
    float DistanceToBand(Vec2 point, const NodesPair& pair) const {
        const BandLine line(pair);
        const Engine::Chord chord = line.ChordOf(_allBandsOn).value_or(Engine::Chord{});
        return Engine::DistanceToSegment(point, line.At(chord.from), line.At(chord.to));
    }

    void CheckPictures() {
        // Takes the farther side on each axis: a minimum of (-5, -3) and a maximum of (4, 6) reach
        // (5, 6), and 6 is held against the frame.
        const Vec2 reach = glm::max(-_solved.Min(), _solved.Max());
        if (std::max(reach.x, reach.y) > Level::PictureHalfExtent) {
            Warn("the solved sponge reaches out of the pictures' frame");
        }
        if (_level.stamp.empty()) {
            Warn("there is no stamp.svg");
            return;
        }
        // The share is a fraction from 0 to 1, so 0.34 is over the limit and is reported as 34%.
        const float spilled =
            Silhouette::OfPicture(_level.stamp).ShareOutside(Silhouette::OfOutline(_solved));
        if (spilled > MostSpilledInk) {
            Warn("{:.0f}% of the stamp's ink falls beside the solved sponge", 100 * spilled);
        }
    }

    const Level::Parameters& _level;
    LevelGeometry _geometry;
    Engine::Outline _solved;
    Engine::Outline _allBandsOn;
    std::vector<std::string> _warnings;
};

} // namespace

std::vector<std::string> CheckLevel(const Level::Parameters& level) {
    return Checker(level).Run();
}

std::string NeededBand(const Level::Parameters& level) {
    return level.gameMode == Gameplay::GameMode::Cut ? "a band ticked cut" : "a band to place";
}

} // namespace Baking

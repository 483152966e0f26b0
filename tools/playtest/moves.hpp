#pragma once

#include "game/level/nodes_pair.hpp"

#include <optional>
#include <vector>

class Band;

/// Works out where a finger has to go.
namespace Playtest::Moves {

/// In pixels.
struct Stroke {
    Vec2 from;
    Vec2 to;
};

/// A drag onto the sponge that lies as far as it can from all of the `openNodes`' lines.
Stroke WorstBand(const std::vector<Gameplay::Node>& openNodes);

/// A swipe that crosses `band` and touches no other, if there is one.
std::optional<Stroke> SwipeAcross(const Band& band);

} // namespace Playtest::Moves

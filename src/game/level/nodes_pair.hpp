#pragma once

#include "engine/core/math.hpp"

/// What a band is for: it shapes the sponge and stays, or it has to be cut.
enum class NodeType { Form, Cut };

namespace Gameplay {

/// The height of the touch plane, on which every node lies.
inline constexpr float NodeHeight = 0.999f;

/// One end of a band's place. A plain value: copy it freely and compare it with `==`.
struct Node {
    /// Index of the pair that the node belongs to.
    int index = 0;
    /// 1 for the first node of the pair, 2 for the second.
    int order = 1;
    /// Compared directly with points of the touch plane: the level object's transform is not applied.
    Vec3 localPosition{0};
    Vec3 twinPosition{0};

    /// The other node of the same pair.
    Node TwinNode() const { return {index, 3 - order, twinPosition, localPosition}; }

    bool operator==(const Node&) const = default;
};

/// The place of one band: it lies on the line between the two positions.
struct NodesPair {
    /// The pair's position in its level's list.
    int index = 0;
    Vec3 firstPosition{0, NodeHeight, 0};
    Vec3 secondPosition{0, NodeHeight, 0};
    NodeType nodeType = NodeType::Form;

    Node First() const { return {index, 1, firstPosition, secondPosition}; }
    Node Second() const { return First().TwinNode(); }

    bool operator==(const NodesPair&) const = default;
};

} // namespace Gameplay

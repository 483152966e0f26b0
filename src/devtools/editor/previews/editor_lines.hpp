#pragma once

#include "devtools/editor/nodes/editor_nodes_pair.hpp"

#include <span>

namespace LevelEditor::Lines {

/// A flat strip between the two handles of each pair, seen through the sponge.
class EditorLines final : public Engine::Component {
public:
    void UpdateLines(std::span<const Nodes::EditorNodesPair> nodePairs, Color linesColor);
    void RemoveLines();

private:
    void InstantiateLine(Vec3 first, Vec3 second, Color color);
};

} // namespace LevelEditor::Lines

#pragma once

#include "devtools/editor/nodes/editor_node.hpp"
#include "game/level/nodes_pair.hpp"

namespace LevelEditor::Nodes {

/// The two handles of one band.
struct EditorNodesPair {
    Ref<EditorNode> first;
    Ref<EditorNode> second;
    /// Stands before the handles in the hierarchy; the first pair has none.
    Ref<GameObject> divider;
    NodeType nodeType = NodeType::Form;
    int index = 0;

    /// Names and colours the handles.
    void Activate(int pairIndex, Color color);
    void MoveTo(Vec3 firstPosition, Vec3 secondPosition) const;
    void DestroyImmediate() const;

    Gameplay::NodesPair ToNodesPair() const {
        return {index, first->Position(), second->Position(), nodeType};
    }
};

} // namespace LevelEditor::Nodes

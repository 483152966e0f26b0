/*
 * Applies each action to both handles of a pair through their scene objects. The struct has no
 * destructor of its own, so DestroyImmediate has to be called before a pair is dropped from its
 * list.
 */
#include "devtools/editor/nodes/editor_nodes_pair.hpp"

#include <fmt/format.h>

namespace LevelEditor::Nodes {

void EditorNodesPair::Activate(int pairIndex, Color color) {
    index = pairIndex;
    // Names count from zero, like the index.
    first->Object().SetName(fmt::format("[{0}] Node First", index));
    second->Object().SetName(fmt::format("[{0}] Node Second", index));
    first->SetColor(color);
    second->SetColor(color);
}

void EditorNodesPair::MoveTo(Vec3 firstPosition, Vec3 secondPosition) const {
    first->Object().SetPosition(firstPosition);
    second->Object().SetPosition(secondPosition);
}

void EditorNodesPair::DestroyImmediate() const {
    first->Object().Destroy();
    second->Object().Destroy();
    if (divider) {
        divider->Destroy();
    }
}

} // namespace LevelEditor::Nodes

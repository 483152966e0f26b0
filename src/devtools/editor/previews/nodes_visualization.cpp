/*
 * Decides which preview shows the node pairs and passes them on to it. A change of view clears all
 * previews before the chosen one is built, whereas UpdateEditor only refreshes the current one,
 * which replaces its own old content.
 */
#include "devtools/editor/previews/nodes_visualization.hpp"

namespace LevelEditor::NodesVisualizations {

void NodesVisualization::SetVisualizeType(NodesVisualizeType type) {
    // The exchange stores the new type and returns the old, so choosing the current view again
    // rebuilds nothing.
    if (std::exchange(_visualizeType, type) != type) {
        ReVisualizeNods();
    }
}

void NodesVisualization::UpdateEditor(const Level& level) {
    _level = level;
    UpdateCurrentNodesVisualization();
}

void NodesVisualization::ReVisualizeNods() {
    ClearPreviews();
    // Before the first UpdateEditor there is no level to show; the chosen type is kept and takes
    // effect then.
    if (_level) {
        UpdateCurrentNodesVisualization();
    }
}

void NodesVisualization::Clear() {
    ClearPreviews();
    // Set directly, since SetVisualizeType would build the view again.
    _visualizeType = NodesVisualizeType::Sphere;
}

void NodesVisualization::UpdateCurrentNodesVisualization() {
    const std::span pairs = _previews.nodesEditor->Pairs();
    switch (_visualizeType) {
    case NodesVisualizeType::Sphere:
        // New handles are made hidden, so each refresh has to show them all again.
        return ShowSpheres(&Nodes::EditorNode::ActivateVisual);
    case NodesVisualizeType::DrawLines:
        return _previews.editorLines->UpdateLines(pairs, _level->LevelParameters().hintLineColor);
    case NodesVisualizeType::DeformationWithBands:
        // The sponge is dented first, because the bands wrap around its shape of that moment.
        _previews.editorSqueezer->UpdateDeform(pairs, *_level);
        return _previews.editorBands->UpdateBands(pairs, *_level);
    case NodesVisualizeType::DeformationWithoutBands:
        return _previews.editorSqueezer->UpdateDeform(pairs, *_level);
    }
}

void NodesVisualization::ClearPreviews() {
    ShowSpheres(&Nodes::EditorNode::DeactivateVisual);
    _previews.editorLines->RemoveLines();
    _previews.editorSqueezer->RemoveDeformation();
    _previews.editorBands->RemoveBands();
}

void NodesVisualization::ShowSpheres(void (Nodes::EditorNode::*show)()) {
    for (const Nodes::EditorNodesPair& pair : _previews.nodesEditor->Pairs()) {
        std::invoke(show, *pair.first);
        std::invoke(show, *pair.second);
    }
}

} // namespace LevelEditor::NodesVisualizations

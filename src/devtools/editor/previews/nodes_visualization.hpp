#pragma once

#include "devtools/editor/nodes/nodes_editor.hpp"
#include "devtools/editor/previews/editor_bands.hpp"
#include "devtools/editor/previews/editor_lines.hpp"
#include "devtools/editor/previews/editor_squeezer.hpp"

namespace LevelEditor::NodesVisualizations {

enum class NodesVisualizeType { Sphere, DrawLines, DeformationWithBands, DeformationWithoutBands };

/// Shows the node pairs in one of four views, each a choice among the previews.
class NodesVisualization final : public Engine::Component {
public:
    struct Previews {
        Ref<Nodes::NodesEditor> nodesEditor;
        Ref<Lines::EditorLines> editorLines;
        Ref<EditorSqueezer> editorSqueezer;
        Ref<Bands::EditorBands> editorBands;
    };

    explicit NodesVisualization(Previews previews) : _previews(std::move(previews)) {}

    NodesVisualizeType VisualizeType() const { return _visualizeType; }
    void SetVisualizeType(NodesVisualizeType type);

    void UpdateEditor(const Level& level);
    /// Takes the view down and builds it again.
    void ReVisualizeNods();
    /// Takes the view down; the next one is `Sphere`.
    void Clear();

private:
    void UpdateCurrentNodesVisualization();
    void ClearPreviews();
    void ShowSpheres(void (Nodes::EditorNode::*show)());

    Previews _previews;
    NodesVisualizeType _visualizeType = NodesVisualizeType::Sphere;
    Ref<const Level> _level;
};

} // namespace LevelEditor::NodesVisualizations

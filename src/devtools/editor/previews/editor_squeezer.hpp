#pragma once

#include "devtools/editor/nodes/editor_nodes_pair.hpp"
#include "devtools/editor/sponge_editor.hpp"

#include <span>

namespace Engine {
class Bulge;
}

namespace LevelEditor {

/// Dents the editor's sponge at once, as deeply as the game's bands do in the end.
class EditorSqueezer final : public Engine::Component {
public:
    explicit EditorSqueezer(SpongeEditor& spongeEditor) : _spongeEditor(spongeEditor) {}

    void UpdateDeform(std::span<const Nodes::EditorNodesPair> nodePairs, const Level& level);
    void RemoveDeformation();

private:
    void SqueezeSpongeMesh() const;

    Ref<SpongeEditor> _spongeEditor;
    std::vector<Ref<Engine::Bulge>> _bulges;
};

} // namespace LevelEditor

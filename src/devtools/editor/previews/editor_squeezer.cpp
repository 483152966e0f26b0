/*
 * Puts a full bulge on the sponge for each pair, then rebuilds the mesh. Old bulges are removed
 * first, so dents don't pile up from one refresh to the next. Adding a bulge needs a sponge to be
 * shown; removing does not.
 */
#include "devtools/editor/previews/editor_squeezer.hpp"

#include "game/sponge/bulge_aiming.hpp"

namespace LevelEditor {

void EditorSqueezer::UpdateDeform(std::span<const Nodes::EditorNodesPair> nodePairs, const Level& level) {
    RemoveDeformation();
    for (const Nodes::EditorNodesPair& pair : nodePairs) {
        _bulges.emplace_back(Gameplay::BulgeAiming::AddFullBulge(
            _spongeEditor->Sponge()->Object(), pair.first->Position(), pair.second->Position(),
            level.LevelParameters().squeezeFactor));
    }
    SqueezeSpongeMesh();
}

void EditorSqueezer::RemoveDeformation() {
    for (const Ref<Engine::Bulge>& bulge : std::exchange(_bulges, {})) {
        // The sponge that a bulge was added to may have been replaced since, so empty references
        // are passed over.
        if (bulge) {
            bulge->Remove();
        }
    }
    SqueezeSpongeMesh();
}

void EditorSqueezer::SqueezeSpongeMesh() const {
    if (const Ref<Gameplay::Sponge> sponge = _spongeEditor->Sponge()) {
        sponge->UpdateMesh();
    }
}

} // namespace LevelEditor

#pragma once

#include "devtools/editor/nodes/editor_nodes_pair.hpp"
#include "game/level/level.hpp"

#include <span>

class Band;

namespace LevelEditor::Bands {

/// The game's own bands, wrapped around the sponge as it is dented now. They follow changes of the level's
/// rubber from frame to frame.
class EditorBands final : public Engine::Component {
public:
    void UpdateBands(std::span<const Nodes::EditorNodesPair> nodePairs, const Level& level);
    void RemoveBands();

private:
    void Update() override;
    void InstantiateBand(Vec3 first, Vec3 second);

    std::vector<Ref<Band>> _bands;
    Ref<const Level> _level;
};

} // namespace LevelEditor::Bands

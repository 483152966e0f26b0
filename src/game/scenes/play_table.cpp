/*
 * Builds the stage, the rule components and the touch area under one parent, and gathers
 * references to them in the data that a play mode works from.
 */
#include "game/scenes/play_table.hpp"

#include "game/bands/band_controller.hpp"
#include "game/bands/box_cutter.hpp"
#include "game/hints/dashed_line_controller.hpp"
#include "game/level/level_files.hpp"
#include "game/level/levels_manager.hpp"
#include "game/modes/input/touch_area.hpp"
#include "game/modes/node_controller.hpp"
#include "game/sponge/sponges_settings.hpp"
#include "game/sponge/squeezer.hpp"

namespace Gameplay {

PlayTable MakePlayTable(GameObject& parent) {
    const Stage stage = MakeStage(parent, SpongesSettings::Instance());
    GameObject& rules = parent.AddChild("Rules");
    // The squeezer and the node controller are made ahead of the list because each is used twice:
    // the band controller takes the squeezer, the dashed line controller takes the nodes, and both
    // are also entries of their own.
    Squeezer& squeezer = rules.Add<Squeezer>();
    NodeController& nodes = rules.Add<NodeController>();
    // Designated initializers must keep the order in which the struct declares its fields, and
    // they are evaluated in that order.
    const GameplaySharedReferences references{
        .nodeController = nodes,
        .bandController =
            rules.Add<BandController>(stage.soundController, stage.vibrationController, squeezer),
        .spongeController = stage.spongeController,
        .squeezer = squeezer,
        .levelsManager = rules.Add<LevelsManager>(LevelFiles::LoadCatalog()),
        .stampController = stage.stampController,
        .dashedLineController = MakeDashedLineController(parent, nodes),
        .boxCutter = MakeBoxCutter(parent),
        .vibrationController = stage.vibrationController,
    };
    return {stage,
            MakeTouchArea(parent),
            {.sharedReferences = references, .cameraController = stage.cameraController}};
}

} // namespace Gameplay

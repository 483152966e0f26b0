/*
 * Builds the effects on two canvases, each sorted one step below a named layer: win and loss share
 * the one under the results, and the celebration has the other.
 */
#include "game/stage/level_end_fxs.hpp"

#include "toolkit/kit/widgets.hpp"

LevelEndFXs& MakeLevelEndFXs(GameObject& parent) {
    GameObject& root = parent.AddChild("LevelEndFXs");
    GameObject& underResults = Kit::MakeCanvas(root, "level_effects", Kit::SortOrder::Results - 1).Object();
    GameObject& overPopups = Kit::MakeCanvas(root, "popup_effects", Kit::SortOrder::Core - 1).Object();
    return root.Add<LevelEndFXs>(MakeLevelEndFX(underResults, "win"), MakeLevelEndFX(underResults, "lose"),
                                 MakeLevelEndFX(overPopups, "celebration"));
}

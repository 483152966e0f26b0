#include "game/stage/level_end_fxs.hpp"

#include "toolkit/kit/widgets.hpp"

LevelEndFXs& MakeLevelEndFXs(GameObject& parent) {
    GameObject& root = parent.AddChild("LevelEndFXs");
    GameObject& overResults = Kit::MakeCanvas(root, "level_effects", Kit::SortOrder::Results + 1).Object();
    GameObject& overPopups = Kit::MakeCanvas(root, "popup_effects", Kit::SortOrder::Core - 1).Object();
    return root.Add<LevelEndFXs>(MakeLevelEndFX(overResults, "win"), MakeLevelEndFX(overResults, "lose"),
                                 MakeLevelEndFX(overPopups, "celebration"));
}

/*
 * Derives a level's target picture and node places from its shape and bands, using LevelGeometry
 * for both.
 */
#include "devtools/baking/level_baker.hpp"

#include "devtools/baking/level_geometry.hpp"
#include "devtools/baking/silhouette_svg.hpp"
#include "game/level/level_files.hpp"

namespace Baking {

std::string TargetSvg(const Level::Parameters& level) {
    return SilhouetteSvg(LevelGeometry(level).Solved());
}

void FitNodes(Level::Parameters& level) {
    const LevelGeometry geometry(level);
    for (Gameplay::NodesPair& pair : level.nodesPairs) {
        pair = geometry.Fitted(pair);
    }
}

Level::Parameters BakeLevel(const std::string& folder, Level::Parameters level) {
    // The old target is dropped because the outline solved from the bands replaces it. Loading at
    // the end returns what the files now hold.
    level.target.clear();
    Gameplay::LevelFiles::Save(folder, level);
    Gameplay::LevelFiles::SaveTarget(folder, TargetSvg(level));
    return Gameplay::LevelFiles::Load(folder);
}

} // namespace Baking

#pragma once

#include "game/level/level.hpp"

/// Materials live in their levels' files; those that the saved levels use are on offer for any other.
namespace LevelEditor::MaterialsCreator {

/// Each once, in the order of their hues. Levels that can't be read are passed over.
std::vector<Level::SpongeMaterial> GetSpongeMaterialsArray();
std::vector<Level::BandMaterial> GetBandsMaterialsArray();

/// Those of the level that is being edited; null when there is none.
Level::Parameters* TryGetLevelParameters();

} // namespace LevelEditor::MaterialsCreator

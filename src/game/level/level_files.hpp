#pragma once

#include "game/level/level.hpp"

#include <string>
#include <vector>

/// The levels on disk: a folder each under assets/levels/, and the catalog that gives them their IDs.
/// A bad name or level throws a `FatalError`, and a disk that refuses a `std::system_error`. A file is
/// replaced whole or not at all.
namespace Gameplay::LevelFiles {

/// The folders of the game's levels; a level's position here is its ID.
std::vector<std::string> LoadCatalog();
void SaveCatalog(const std::vector<std::string>& folders);

/// Every folder that holds a level, in the catalog or not, sorted by name.
std::vector<std::string> Folders();

/// Letters, digits, '_' and '-' only, so that a name can't lead out of the levels folder.
bool IsFolderName(std::string_view name);

/// The asset path of a level's folder, and of the stamp and the target in it, whether or not they exist.
std::string PathOf(const std::string& folder);
std::string StampOf(const std::string& folder);
std::string TargetOf(const std::string& folder);

/// The folder on disk of a level's picture, given by its asset path. Throws `std::runtime_error` when the
/// folder is missing or lies outside the levels, where a typed path may lead.
std::filesystem::path FolderOf(const std::string& picture);

/// A picture that the folder lacks comes back as an empty path.
Level::Parameters Load(const std::string& folder);

/// Makes the folder when it is new, and copies in the pictures that lie elsewhere.
void Save(const std::string& folder, const Level::Parameters& level);

/// Replaces the level's target picture and returns its asset path.
std::string SaveTarget(const std::string& folder, std::string_view svg);

} // namespace Gameplay::LevelFiles

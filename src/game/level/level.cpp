/*
 * Works out what a level asks of the player, opens the folders of its pictures and puts the level
 * into the scene. The two folder methods share one helper, which refuses an empty path before it
 * asks the host.
 */
#include "game/level/level.hpp"

#include "game/level/level_files.hpp"
#include "engine/host/app.hpp"

namespace {

/// `missing` is what the maker is told when the level has no such picture.
Engine::FolderOpening OpenFolderOf(const std::string& picture, const char* missing) {
    if (picture.empty()) {
        throw std::runtime_error(missing);
    }
    return Engine::App::Current().GetHost().OpenFolder(Gameplay::LevelFiles::FolderOf(picture));
}

} // namespace

int Level::Parameters::TargetBandsCount() const {
    // A Cut level ignores `bandsCount`: with 5 pairs, 2 of them of type Cut, the target is 2.
    return gameMode == Gameplay::GameMode::Cut ? static_cast<int>(PairsOfType(NodeType::Cut).size())
                                               : bandsCount;
}

Engine::FolderOpening Level::Parameters::OpenStampsFolder() const {
    return OpenFolderOf(stamp, "The level has no stamp yet.");
}

Engine::FolderOpening Level::Parameters::OpenTargetsFolder() const {
    return OpenFolderOf(target, "The level has no target yet: saving draws it.");
}

std::vector<Gameplay::NodesPair> Level::Parameters::PairsOfType(NodeType type) const {
    // Filtering a copy leaves the level's own pairs whole and keeps their order.
    std::vector<Gameplay::NodesPair> pairs = nodesPairs;
    std::erase_if(pairs, [type](const Gameplay::NodesPair& pair) { return pair.nodeType != type; });
    return pairs;
}

Level& MakeLevel(const std::string& id, Level::Parameters parameters) {
    // The object's name is what `Level::ID()` returns later.
    return GameObject::Create(id).Add<Level>(std::move(parameters));
}

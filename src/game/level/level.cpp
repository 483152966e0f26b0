#include "game/level/level.hpp"

#include "game/level/level_files.hpp"
#include "engine/host/app.hpp"

#include <fmt/format.h>

namespace {

std::filesystem::path OpenFolderOf(const std::string& picture, const char* what) {
    if (picture.empty()) {
        throw std::runtime_error(fmt::format("The level has no {} yet.", what));
    }
    const std::filesystem::path folder = Gameplay::LevelFiles::FolderOf(picture);
    Engine::App::Current().GetHost().OpenFolder(folder);
    return folder;
}

} // namespace

int Level::Parameters::TargetBandsCount() const {
    return gameMode == Gameplay::GameMode::Cut ? static_cast<int>(PairsOfType(NodeType::Cut).size())
                                               : bandsCount;
}

std::filesystem::path Level::Parameters::OpenStampsFolder() const {
    return OpenFolderOf(stamp, "stamp");
}

std::filesystem::path Level::Parameters::OpenTargetsFolder() const {
    return OpenFolderOf(target, "target: saving draws it");
}

std::vector<Gameplay::NodesPair> Level::Parameters::PairsOfType(NodeType type) const {
    std::vector<Gameplay::NodesPair> pairs = nodesPairs;
    std::erase_if(pairs, [type](const Gameplay::NodesPair& pair) { return pair.nodeType != type; });
    return pairs;
}

Level& MakeLevel(const std::string& id, Level::Parameters parameters) {
    return GameObject::Create(id).Add<Level>(std::move(parameters));
}

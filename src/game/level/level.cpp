#include "game/level/level.hpp"

int Level::Parameters::TargetBandsCount() const {
    return gameMode == Gameplay::GameMode::Cut ? static_cast<int>(PairsOfType(NodeType::Cut).size())
                                               : bandsCount;
}

std::vector<Gameplay::NodesPair> Level::Parameters::PairsOfType(NodeType type) const {
    std::vector<Gameplay::NodesPair> pairs = nodesPairs;
    std::erase_if(pairs, [type](const Gameplay::NodesPair& pair) { return pair.nodeType != type; });
    return pairs;
}

Level& MakeLevel(const std::string& id, Level::Parameters parameters) {
    return GameObject::Create(id).Add<Level>(std::move(parameters));
}

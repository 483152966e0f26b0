#pragma once

#include "game/configs/config_object.hpp"

namespace Game::Parameterization::ScriptableObjects {

/// The defaults of all the game's remote keys whose values are records.
std::vector<std::shared_ptr<ConfigObject>> LoadConfigObjects();

/// The same, for the start-up step that fetches the remote values.
ExQiv::Parameterization::ScriptableObjects::Initialization::ConfigsGroup LoadGameConfigsGroup();

} // namespace Game::Parameterization::ScriptableObjects

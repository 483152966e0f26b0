#include "game/scenes/start_up_steps.hpp"

#include "engine/assets/resources.hpp"
#include "framework/core/application_initialization.hpp"
#include "framework/io/persistence_initialization.hpp"
#include "framework/parameterization/firebase_remote_configs_initialization.hpp"
#include "game/configs/config_objects.hpp"
#include "game/io/game_persistence_initialization.hpp"

namespace Gameplay {
namespace {

using namespace ExQiv::Core::ScriptableObjects::Initialization;
using namespace ExQiv::IO::ScriptableObjects::Initialization;
using namespace ExQiv::Parameterization::ScriptableObjects::Initialization;
using std::make_shared;

Engine::JsonReader Settings(const std::string& step) {
    return Engine::Resources::LoadJson("configs/start_up/" + step + ".json");
}

std::vector<ConfigsGroup> RemoteDefaults() {
    std::vector<ConfigsGroup> groups = LoadConfigsGroups("configs/remote");
    groups.push_back(Game::Parameterization::ScriptableObjects::LoadGameConfigsGroup());
    return groups;
}

} // namespace

// The save file comes before all that reads a data block, the remote configuration before the rating prompt
// and the ads, and consent before the ads.
ExQiv::Core::Initializer::StepGroups StartUpSteps() {
    return {
        {"Save file",
         {
             make_shared<PersistenceInitialization>(),
         }},
        {"Saved state",
         {
             make_shared<ApplicationInitialization>(Settings("application")),
             make_shared<::IO::Initialization::GamePersistenceInitialization>(),
         }},
        {"Remote configuration",
         {
             make_shared<FirebaseRemoteConfigsInitialization>(Settings("remote_configs"), RemoteDefaults()),
         }},
    };
}

} // namespace Gameplay

#include "game/scenes/start_up_steps.hpp"

#include "engine/assets/resources.hpp"
#include "framework/core/application_initialization.hpp"
#include "framework/io/persistence_initialization.hpp"
#include "framework/parameterization/firebase_remote_configs_initialization.hpp"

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
    return LoadConfigsGroups("configs/remote");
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
         }},
        {"Remote configuration",
         {
             make_shared<FirebaseRemoteConfigsInitialization>(Settings("remote_configs"), RemoteDefaults()),
         }},
    };
}

} // namespace Gameplay

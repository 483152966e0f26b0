/*
 * Lists the start-up steps in groups and supplies the settings and default values that they are
 * made with. Calling StartUpSteps builds the step objects and reads their JSON, but the work of
 * the steps is left to the initializer that receives the list. The defaults for the remote
 * configuration are collected from several sources into one list of groups, which goes to a single
 * step.
 */
#include "game/scenes/start_up_steps.hpp"

#include "game/advertisement/is_age_restricted_user_setter_initialization.hpp"
#include "game/configs/config_objects.hpp"
#include "game/io/game_data.hpp"
#include "game/io/game_persistence_initialization.hpp"
#include "game/notifications/game_notifications_initialization.hpp"
#include "framework/advertisement/airflux_service.hpp"
#include "framework/advertisement/initialization/ads_configs_group.hpp"
#include "framework/advertisement/initialization/app_lovin_initialization.hpp"
#include "framework/advertisement/initialization/gadsme_initialization.hpp"
#include "framework/analysis/initialization/apps_flyer_initialization.hpp"
#include "framework/analysis/initialization/facebook_initialization.hpp"
#include "framework/analysis/initialization/firebase_initialization.hpp"
#include "framework/consents/user_consent_initialization.hpp"
#include "framework/core/application_initialization.hpp"
#include "framework/io/persistence_initialization.hpp"
#include "framework/parameterization/firebase_remote_configs_initialization.hpp"
#include "framework/rating/rate_us_calculatable_config.hpp"
#include "framework/rating/rate_us_initialization.hpp"
#include "engine/assets/resources.hpp"

namespace Gameplay {
namespace {

using namespace ExQiv::Advertisement::ScriptableObjects::Initialization;
using namespace ExQiv::Analysis::ScriptableObjects::Initialization;
using namespace ExQiv::Core::ScriptableObjects::Initialization;
using namespace ExQiv::IO::ScriptableObjects::Initialization;
using namespace ExQiv::Parameterization::ScriptableObjects::Initialization;
using namespace ExQiv::Promotion::ScriptableObjects::Initialization;
using namespace ExQiv::Rating::ScriptableObjects::Initialization;
using ExQiv::Rating::ScriptableObjects::Parameterization::RateUsCalculatableConfig;
using std::make_shared;

// Takes the bare name of a settings file: "analytics" becomes "configs/start_up/analytics.json".
Engine::JsonReader Settings(const std::string& step) {
    return Engine::Resources::LoadJson("configs/start_up/" + step + ".json");
}

// Joins the groups found in the remote configs folder with those of the game, the ads and the
// rating prompt. A new set of remote values needs its defaults added here to be handed to the
// remote configuration step.
std::vector<ConfigsGroup> RemoteDefaults() {
    std::vector<ConfigsGroup> groups = LoadConfigsGroups("configs/remote");
    groups.push_back(Game::Parameterization::ScriptableObjects::LoadGameConfigsGroup());
    groups.push_back(ExQiv::Advertisement::LoadAdsConfigsGroup());
    // The rating group holds a calculatable config, built from its own JSON asset, and is put
    // together in place instead of being loaded as a group.
    groups.push_back({.name = "rating",
                      .calculatableConfigs = {make_shared<RateUsCalculatableConfig>(
                          Engine::Resources::LoadJson(RateUsCalculatableConfig::Asset))}});
    return groups;
}

} // namespace

// The save file comes before all that reads a data block, the remote configuration before the rating prompt
// and the ads, and consent before the ads.
ExQiv::Core::Initializer::StepGroups StartUpSteps() {
    // The function reads the current level at each call. A value captured here would be too early,
    // since the save file is loaded by the first group, and it would not follow the player's
    // progress.
    ExQiv::Advertisement::AirfluxService::SetCurrentLevelSource(
        [] { return IO::GameData::Get().currentLevel; });
    // All the Settings files and the remote defaults are read while this list is being built,
    // before a step of it has run, so they cannot depend on anything that a step prepares. Groups
    // run from top to bottom, and a new step belongs below the group whose result it needs: one
    // that reads a remote value goes after "Remote configuration", as the rating prompt does two
    // groups later. The steps are held by shared_ptr, which can be copied out of a braced list,
    // where a unique_ptr could not.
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
        {"Consent",
         {
             make_shared<UserConsentInitialization>(),
         }},
        {"Rating and notifications",
         {
             make_shared<RateUsInitialization>(),
             make_shared<GameNotificationsInitialization>(),
         }},
        {"Analytics",
         {
             make_shared<FirebaseInitialization>(Settings("analytics")),
             make_shared<FirebaseDebugViewInitialization>(),
             make_shared<AppsFlyerInitialization>(Settings("attribution")),
             make_shared<FacebookInitialization>(),
         }},
        {"Advertising",
         {
             make_shared<::Advertisement::Initialization::IsAgeRestrictedUserSetterInitialization>(),
             make_shared<AppLovinInitialization>(Settings("mediation")),
             make_shared<GadsmeInitialization>(Settings("in_game_ads")),
         }},
    };
}

} // namespace Gameplay

/*
 * Lists the game's record configs and wraps them for start-up. Each alias ties a record type to
 * the object that reads, serializes and pastes it, and LoadConfigObjects pairs these with their
 * keys. LoadGameConfigsGroup takes its entries from that list, so a record added there reaches
 * both callers.
 */
#include "game/configs/config_objects.hpp"

#include "game/configs/background_skin_order.hpp"
#include "game/configs/collections_config.hpp"
#include "game/configs/hint_config.hpp"
#include "game/configs/level_skip_configs.hpp"
#include "game/configs/tutorial_config.hpp"
#include "framework/parameterization/configs_names.hpp"

namespace Game::Parameterization::ScriptableObjects {
namespace {

using ExQiv::Parameterization::ScriptableObjects::Initialization::ConfigsGroup;

using BackgroundSkinsOrder =
    ConfigObjectOf<std::vector<Gameplay::Parameterization::ScriptableObjects::BackgroundSkinOrder>>;
using AutoLevelSkipConfigObject = ConfigObjectOf<AutoLevelSkipConfig>;
using CollectionsConfigObject = ConfigObjectOf<CollectionsConfig>;
using HintConfigObject = ConfigObjectOf<HintConfig>;
using LevelSkipButtonConfigObject = ConfigObjectOf<LevelSkipButtonConfig>;
using LevelSkipWindowConfigObject = ConfigObjectOf<LevelSkipWindowConfig>;
using LevelsOrder = ConfigObjectOf<std::vector<int>>;
using TutorialConfigObject = ConfigObjectOf<TutorialConfig>;

} // namespace

// Each object reads its asset in its constructor, so one call loads eight files. Every call also
// makes new objects: a Paste into one set does not change another.
std::vector<std::shared_ptr<ConfigObject>> LoadConfigObjects() {
    return {
        std::make_shared<BackgroundSkinsOrder>(ExQiv::Parameterization::ConfigsNames::BackgroundSkinsOrder),
        std::make_shared<AutoLevelSkipConfigObject>(AutoLevelSkipConfig::Key),
        std::make_shared<CollectionsConfigObject>(CollectionsConfig::Key),
        std::make_shared<HintConfigObject>(HintConfig::Key),
        std::make_shared<LevelSkipButtonConfigObject>(LevelSkipButtonConfig::Key),
        std::make_shared<LevelSkipWindowConfigObject>(LevelSkipWindowConfig::Key),
        std::make_shared<LevelsOrder>(ExQiv::Parameterization::ConfigsNames::LevelsOrder),
        std::make_shared<TutorialConfigObject>(TutorialConfig::Key),
    };
}

ConfigsGroup LoadGameConfigsGroup() {
    ConfigsGroup group{.name = "game records"};
    // The key is passed beside the object because the group's entry is a pair of the two; the
    // shared pointer lets the object outlive this temporary list.
    for (const auto& object : LoadConfigObjects()) {
        group.inlineConfigs.push_back({object->Key(), object});
    }
    return group;
}

} // namespace Game::Parameterization::ScriptableObjects

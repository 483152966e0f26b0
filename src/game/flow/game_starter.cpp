/*
 * Waits for the game's scene, then starts the first level; later starts enter at StartLevel
 * directly. Each start notes the time, counts and saves the start, and then calls the parts that
 * take part in a level.
 */
#include "game/flow/game_starter.hpp"

#include "game/collections/cards_collections_manager.hpp"
#include "game/flow/game_scene_state.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/io/game_data.hpp"
#include "game/skins/background_skins_manager.hpp"
#include "game/skins/progress/skins_panel.hpp"
#include "framework/core/mono_singleton.hpp"
#include "framework/io/saves.hpp"
#include "framework/logging/log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/panel_manager.hpp"

#include <fmt/format.h>

namespace Gameplay::Core {

GameStarter& GameStarter::Instance() {
    return ExQiv::Core::MonoSingleton<GameStarter>::Instance();
}

Routine GameStarter::StartGame() {
    co_await WaitUntil(GameSceneState::IsReady);
    Log::Info("GameStarter", "Game Started");
    // Belongs to the first start only, since StartLevel does not repeat it.
    _parts.panelManager->OnLevelStart();
    StartLevel();
}

void GameStarter::StartLevel() {
    _levelStartTime = Engine::Time::Now();
    IncreaseStartedLevels();
    Log::Info("GameStarter", fmt::format("Level Start Time: [{}]", static_cast<float>(_levelStartTime)));
    _parts.backgroundSkinsManager->StartLevel();
    _parts.skinsPanel->StartLevel();
    // This call raises OnLevelStarted at its end, so the skins above are started before its
    // listeners run, and the card collections only after.
    _parts.gameplayController->StartLevel();
    _parts.cardsCollectionsManager->StartLevel();
}

void GameStarter::IncreaseStartedLevels() {
    IO::GameData& gameData = IO::GameData::Get();
    gameData.startedLevels = Engine::SaturatingAdd(gameData.startedLevels, 1);
    Saves::Save(gameData, {"started_levels"});
}

int GameStarter::SecondsSinceLevelStart() const {
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(static_cast<float>(Engine::Time::Now() - _levelStartTime)));
}

} // namespace Gameplay::Core

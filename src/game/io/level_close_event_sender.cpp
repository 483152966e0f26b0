/*
 * Keeps a single record of an unfinished level among the saves. `SaveData` fills it from the
 * running managers, and `TrySend` reports it if there is one. `TrySend` ends in `TryDeleteData`,
 * so a reported record is not left for the next call.
 */
#include "game/io/level_close_event_sender.hpp"

#include "game/analysis/game_analytics.hpp"
#include "game/bands/band_controller.hpp"
#include "game/flow/game_starter.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/io/level_close_data.hpp"
#include "game/level/levels_manager.hpp"
#include "game/skins/background_skins_manager.hpp"
#include "framework/io/data_block_names.hpp"
#include "framework/io/saves.hpp"

namespace Gameplay::LevelCloseEventSender {

using DataBlockNames::LevelClosedData;

void SaveData() {
    const auto& skins = Skins::BackgroundSkinsManager::Instance();
    // The record is filled through a reference, and all its fields are set below, so nothing from
    // an earlier pause remains in it.
    IO::LevelCloseData& record = Saves::GetOrDefault<IO::LevelCloseData>(LevelClosedData);
    record.levelNumber = LevelsManager::Instance().LevelNumber();
    record.levelName = std::to_string(LevelsManager::Instance().LevelID());
    record.levelType = skins.IsTrialSkinActive() ? "bonus" : "normal";
    record.time = Core::GameStarter::Instance().SecondsSinceLevelStart();
    record.wasHintActivated = GameplayController::Instance().WasHintActivated();
    record.themeName = GameAnalytics::GetThemeName();
    record.cancelsCount = BandController::Instance().BandsCutsAmount();
    Saves::Save(record);
}

void TryDeleteData() {
    if (Persistence::DataBlocks::ContainsKey(LevelClosedData)) {
        Saves::Delete(LevelClosedData);
    }
}

void TrySend() {
    if (const auto* record = Saves::Find<IO::LevelCloseData>(LevelClosedData)) {
        GameAnalytics::SendLevelClosed(*record);
    }
    // Deleting comes last because `record` points to the saved block that this call removes.
    TryDeleteData();
}

} // namespace Gameplay::LevelCloseEventSender

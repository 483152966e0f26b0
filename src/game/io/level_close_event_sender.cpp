#include "game/io/level_close_event_sender.hpp"

#include "game/bands/band_controller.hpp"
#include "game/flow/game_starter.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/io/level_close_data.hpp"
#include "game/level/levels_manager.hpp"

#include "framework/io/data_block_names.hpp"
#include "framework/io/saves.hpp"

namespace Gameplay::LevelCloseEventSender {

using DataBlockNames::LevelClosedData;

void SaveData() {
    IO::LevelCloseData& record = Saves::GetOrDefault<IO::LevelCloseData>(LevelClosedData);
    record.levelNumber = LevelsManager::Instance().LevelNumber();
    record.levelName = std::to_string(LevelsManager::Instance().LevelID());
    record.levelType = "normal";
    record.time = Core::GameStarter::Instance().SecondsSinceLevelStart();
    record.wasHintActivated = GameplayController::Instance().WasHintActivated();
    record.themeName = "basic";
    record.cancelsCount = BandController::Instance().BandsCutsAmount();
    Saves::Save(record);
}

void TryDeleteData() {
    if (Persistence::DataBlocks::ContainsKey(LevelClosedData)) {
        Saves::Delete(LevelClosedData);
    }
}

void TrySend() {
    TryDeleteData();
}

} // namespace Gameplay::LevelCloseEventSender

/*
 * Brings the save blocks into being and moves the counters of an old preference record into them.
 * The step waits one frame and fetches both blocks. If the old key exists, it then copies the
 * record over the new fields, saves the two changed blocks together and deletes the key. The key
 * is the only sign that the move is still due, so after a failed save the next run tries again.
 */
#include "game/io/game_persistence_initialization.hpp"

#include "game/io/game_data.hpp"
#include "game/io/skins_data.hpp"
#include "framework/core/application_data_block.hpp"
#include "framework/io/data_block_names.hpp"
#include "framework/io/persistence.hpp"
#include "framework/logging/log.hpp"
#include "engine/storage/preferences.hpp"

namespace IO::Initialization {
namespace {

using DataBlockNames::GameDataQiv;
using ExQiv::Core::IO::DataBlocks::ApplicationDataBlock;
using Gameplay::IO::GameData;

/// What older versions knew of the player.
struct UserDataQiv {
    int amountSession = 0;
    int playTime = 0;
    int levelCount = 0;
    int successfulLevels = 0;

    void Describe(JsonFields& field) {
        field("amount_session", amountSession);
        field("playtime", playTime);
        field("level_count", levelCount);
        field("SuccessfulLevels", successfulLevels);
    }
};

void CarryOverLegacyData(GameData& game) {
    const auto legacy =
        ExQiv::IO::Deserialize<UserDataQiv>(Engine::Preferences::GetString(GameDataQiv), GameDataQiv);
    game.startedLevels = legacy.levelCount;
    game.completedLevels = legacy.successfulLevels;
    // The count of won levels serves as the zero-based index of the next one: after 7 wins,
    // indices 0 to 6 are done and 7 is up.
    game.currentLevel = legacy.successfulLevels;

    ApplicationDataBlock& application = ApplicationDataBlock::Get();
    application.sessionNumber = legacy.amountSession;
    application.playTime = static_cast<float>(legacy.playTime);

    // This save throws when it fails, so the old record goes only once its numbers are safe.
    Persistence::Save({&game, &application});
    Engine::Preferences::DeleteKey(GameDataQiv);
}

} // namespace

Routine GamePersistenceInitialization::InitializeEnumerator() {
    co_await NextFrame();
    GameData& game = GameData::Get();
    const Gameplay::IO::SkinsData& skins = Gameplay::IO::SkinsData::Get();
    if (Engine::Preferences::HasKey(GameDataQiv)) {
        // A failure is logged and the step goes on. If the save is what failed, the blocks in
        // memory already hold the old numbers.
        try {
            CarryOverLegacyData(game);
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
    Log::Info(game);
    Log::Info(skins);
}

} // namespace IO::Initialization

/*
 * Plays on while writes to the disk fail, from the start or after a number of good calls. The save
 * on disk must stay as it was when the failures began, while the level in play goes on rising in
 * memory. Once the disk works again, a pause has to bring the two together.
 */
#include "support/failing_disk.hpp"
#include "game/level/levels_manager.hpp"
#include "playtests/soak/soak_playtest.hpp"

#include <random>

namespace {

using FullDiskSoakPlaytest = SoakPlaytest;

int LevelInPlay() {
    return Gameplay::LevelsManager::Instance().LevelIndex();
}

TEST_P(FullDiskSoakPlaytest, PlayGoesOnAndTheOldSaveStaysWhole) {
    const Files advanced = PlayFarAhead();

    for (const int round : ShareOf(ByForm(3, 48))) {
        SCOPED_TRACE(fmt::format("round {}", round));
        // The disk is full from a first start, full from a later one, or fills up in the middle of a write.
        const bool isFresh = round % 3 == 0;
        // Seeded with the round, so a failing round can be repeated with the same number, from 0
        // to 999.
        const int goodCalls = round % 3 == 2 ? static_cast<int>(std::mt19937(round)() % 1000) : 0;
        StartOverWith(isFresh ? Files() : advanced);
        std::filesystem::create_directories(data.Path());
        // Writing to /dev/full fails as on a full disk. The link has to be there before the game
        // starts and opens its event log.
        std::filesystem::create_symlink("/dev/full", data.Path() / "events.jsonl");
        Game();
        const FailingDisk& disk = FailingDisk::Install(goodCalls);
        // Wins levels until the good calls are used up, so the disk is failing before the save is
        // taken for comparison.
        do {
            Run("win");
        } while (std::ssize(disk.calls) <= goodCalls);

        // A first start on a full disk has left no save to read; null stands for that.
        const auto saveOnDisk = [&] { return exists(data.Path() / "save.json") ? Save() : Json(); };
        const Json oldSave = saveOnDisk();
        if (goodCalls == 0) {
            EXPECT_EQ(oldSave, isFresh ? Json() : Json::parse(advanced.at("save.json")));
        }
        const int level = LevelInPlay();
        Run(fmt::format("monkey {} {}\nwin", round, ByForm(20, 300)));
        EXPECT_GT(LevelInPlay(), level);
        // Compares the whole save, so a half-written file would be noticed as well as a newer one.
        EXPECT_EQ(saveOnDisk(), oldSave);

        FailingDisk::Uninstall();
        Run("pause");
        EXPECT_EQ(SavedLevelIndex(), LevelInPlay());
    }
}

INSTANTIATE_SOAK(FullDiskSoakPlaytest, 1, 8);

} // namespace

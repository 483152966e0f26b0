/*
 * Writes preferences and restarts the app to see what was kept, also with a damaged file and with
 * a disk that fails.
 */
#include "support/app_test.hpp"
#include "support/failing_disk.hpp"
#include "engine/storage/preferences.hpp"

namespace {

namespace Preferences = Engine::Preferences;
using PreferencesTest = AppTest;

TEST_F(PreferencesTest, ValuesSurviveAKillAndKeepTheirKind) {
    Preferences::SetInt("int", -3);
    Preferences::SetString("text", "ü");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    // No save is asked for before this, so each change must already be on the disk.
    Restart();

    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetString("text"), "ü");
    // A key that holds text gives the fallback when read as a number.
    EXPECT_EQ(Preferences::GetInt("text", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, ADamagedFileStartsEmptyAndIsKept) {
    data.Write("prefs.json", R"({"a": 1)");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(data.Read("prefs.json.damaged"), R"({"a": 1)");
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileAndTheChangeHoldsForTheRun) {
    Preferences::SetInt("a", 1);
    FailingDisk::Install();
    EXPECT_FALSE(Preferences::SetInt("a", 2));
    // The failed write is reported, but the value in memory has changed.
    EXPECT_EQ(Preferences::GetInt("a"), 2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("a"), 1);
}

} // namespace

/*
 * Playtests of the developers' panel, which is opened with F1 and operated by the labels of its
 * buttons and fields. Click, Type and Sees act on the panel, while Run plays the game behind it,
 * and the effects are checked in the game's objects, the save, the clipboard or the scene. A click
 * on a category's name comes before the clicks on its options. The last test leaves the panel
 * closed and presses the options directly, at random moments.
 */
#include "support/failing_disk.hpp"
#include "support/game_playtest.hpp"
#include "support/gui_user.hpp"
#include "support/recording_haptics.hpp"
#include "devtools/debug/content_window.hpp"
#include "devtools/debug/inspector_window.hpp"
#include "devtools/debug/option_list.hpp"
#include "game/bands/band_controller.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/hints/hint_data.hpp"
#include "game/level/level.hpp"
#include "game/level/level_files.hpp"
#include "game/skins/background_skins_manager.hpp"
#include "framework/advertisement/banner.hpp"
#include "framework/advertisement/interstitial.hpp"
#include "framework/advertisement/rewarded.hpp"
#include "framework/rating/rate_us.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/time.hpp"
#include "engine/text/localization.hpp"

#include <random>

namespace {

using namespace testing;
using namespace GuiUser;
namespace Ads = ExQiv::Advertisement::Advertising;

class DebugPanelPlaytest : public GamePlaytest {
protected:
    DebugPanelPlaytest() {
        // Has to be set before the game starts; a test that changes it kills the game first.
        options.app.isDebugBuild = true;
        PlayUndisturbed();
        UseLevels({"fish", "sweet", "bow"});
    }

    // F1 toggles, so calling this while the panel is open would close it.
    void Open() { Run("settle\nkey F1"); }
    std::string Clipboard() { return Game().session.Host().Clipboard(); }

    /// An exception that left an option fails the next step.
    void TearDown() override { Run("wait 0.1"); }

    std::string PlayedLevel() {
        // Gives the chosen level time to be built before its name is read.
        Run("wait 2");
        return Gameplay::GameplayController::Instance().Level().Object().Name();
    }
};

TEST_F(DebugPanelPlaytest, F1TogglesItInADebugBuildOnly) {
    Run("wait 0.05\nkey F1");
    EXPECT_TRUE(Sees("Logs"));
    EXPECT_FALSE(Sees("Next Level")) << "The splash screen has no level.";
    Run("settle");
    EXPECT_TRUE(Sees("Next Level"));
    Run("key F1");
    EXPECT_FALSE(Sees("Logs"));

    // A new start is needed for the changed build flag to count.
    Kill();
    options.app.isDebugBuild = false;
    Open();
    EXPECT_FALSE(Sees("Logs"));
}

TEST_F(DebugPanelPlaytest, MovesThroughTheLevels) {
    Open();
    Click("Next Level");
    EXPECT_EQ(PlayedLevel(), "sweet");
    Click("Previous Level");
    EXPECT_EQ(PlayedLevel(), "fish");

    // The index doesn't move on a restart, so the counter of started levels has to prove it.
    const int started = Save()["game_data"]["started_levels"];
    Click("Restart Level");
    EXPECT_EQ(Save()["game_data"]["started_levels"], started + 1);

    Click("Complete Level");
    // The win plays out before the index moves on.
    Run("wait 15");
    EXPECT_EQ(SavedLevelIndex(), 1);

    // The number is used as an index from 0 and wraps around the three levels: 8 leaves a
    // remainder of 2, which is `bow`. The save keeps the 8 itself.
    Type("Jump To Level By Number", "8");
    EXPECT_EQ(PlayedLevel(), "bow");
    // Empty text, trailing letters and a number too large for an int must all leave the level
    // alone.
    for (const char* notANumber : {"", "3x", "99999999999"}) {
        Type("Jump To Level By Number", notANumber);
    }
    EXPECT_EQ(SavedLevelIndex(), 8);
}

TEST_F(DebugPanelPlaytest, AJumpByIdBuildsThatLevelAtTheSameIndex) {
    Open();
    const std::vector<std::string> catalog = Gameplay::LevelFiles::LoadCatalog();
    // The last is the ID that the field shows all along.
    for (const int id : {12, int(remote["game_levels_order"][2]), int(remote["game_levels_order"][0])}) {
        Type("Jump To Level By ID", std::to_string(id));
        // An ID is a position in the catalog, not in the order of levels, so the level changes
        // while the index stays 0.
        EXPECT_EQ(PlayedLevel(), catalog.at(id));
        EXPECT_EQ(SavedLevelIndex(), 0);
    }
    // The panel is closed first, so that the script plays the game itself. The win leads to index
    // 1 of the usual order, so the jump has not shifted it.
    Run("key F1\nwin");
    EXPECT_EQ(PlayedLevel(), "sweet");
}

TEST_F(DebugPanelPlaytest, SetsTheLanguageTheInterfaceAndTheBandStep) {
    Open();
    Click("Localization");
    Click("CurrentLanguage");
    Click("PortugueseBrazil");
    EXPECT_EQ(Engine::Localization::Language(), "pt-BR");

    Click("Interface");
    // The button inverts the current state, so the second click brings the interface back.
    Click("Interface Visibility Inverse");
    EXPECT_FALSE(CanTap("settings"));
    Click("Interface Visibility Inverse");
    EXPECT_TRUE(CanTap("settings"));

    Click("Gameplay");
    Type("Z Offset Step", "40");
    EXPECT_EQ(Gameplay::BandController::Instance().ZOffsetStep(), 40);
}

TEST_F(DebugPanelPlaytest, GivesAwayWhatPlayersEarn) {
    Open();
    Click("Add 100 Hints");
    // At least 100, as the player may have had hints before.
    EXPECT_GE(UI::HintData::Get().count, 100);
    EXPECT_TRUE(CanTap("hint"));

    Click("Shop");
    Click("Unlock Skins");
    EXPECT_TRUE(Gameplay::Skins::BackgroundSkinsManager::Instance().AllRewardedSkinsUnlocked());

    Click("Collections");
    Click("Complete Collections");
    const Json collections = Save()["collections_data"]["collections_list"];
    ASSERT_THAT(collections, Not(IsEmpty()));
    EXPECT_THAT(collections[0]["achieved_cards_list"], SizeIs(Gt(1)));
}

TEST_F(DebugPanelPlaytest, ShowsAdsWhichTheMediationThenLists) {
    remote["exqiv_core_interstitial_ads_interval"] = 0;
    Open();
    Click("Advertisement");
    Click("HideBannerAd");
    EXPECT_FALSE(Ads::Banner::IsShowed());
    Click("ShowBannerAd");
    EXPECT_TRUE(Ads::Banner::IsShowed());

    // Pairs each button with the function that tells whether its ad is up. Spelling out the first
    // pair fixes the type for the second.
    for (const auto& [button, isShowing] : {std::pair("ShowInterstitialAd", &Ads::Interstitial::IsShowing),
                                            {"ShowRewardedAd", &Ads::Rewarded::IsShowing}}) {
        Click(button);
        // The panel is closed before the ad is checked, and Open brings it back for the next
        // button.
        Run("key F1\nwait 0.5");
        EXPECT_TRUE(isShowing()) << button;
        // The game has to stand still behind a full-screen ad.
        EXPECT_EQ(Engine::Time::Scale(), 0);
        Open();
    }

    Click("Debugging");
    Click("ShowCreativeDebugger");
    EXPECT_TRUE(Sees("Ad 3: REWARDED"));
    Click("Back");
    Click("ShowMediationDebugger");
    EXPECT_TRUE(Sees("INTER"));
    Click("Back");
    EXPECT_FALSE(Sees("INTER"));
}

TEST_F(DebugPanelPlaytest, VibratesAndAsksForARating) {
    remote["exqiv_core_rate_us_parameters"] = {{"popup_native_active", true},
                                               {"popup_custom_android_active", true},
                                               {"show_first_unlock_levels_finish_count", 0},
                                               {"show_first_unlock_levels_finish_result", "win"}};
    Run("settle\nwait 2\nkey F1");
    // Put in place once the game is running; the reference then gathers what each click plays.
    RecordingHaptics& haptics = RecordingHaptics::Provide();
    Click("Vibration");
    std::set<std::string> clips;
    for (const char* button : {"VibrateLight", "VibrateMedium", "VibrateHeavy", "VibrateCustom"}) {
        Click(button);
        // VibrateCustom plays a constant vibration and leaves the last clip in place, so four
        // clicks add only three different clips.
        clips.insert(haptics.clip);
    }
    EXPECT_THAT(haptics.played, ElementsAre("clip", "clip", "clip", "constant 10 10 2"));
    EXPECT_THAT(clips, SizeIs(3));

    // Makes sure that the rating below comes from the button and not from the start of the game.
    EXPECT_FALSE(ExQiv::Rating::RateUs::Instance().IsReviewing());
    Click("Rating");
    Click("TryRate");
    EXPECT_TRUE(ExQiv::Rating::RateUs::Instance().IsReviewing());
}

TEST_F(DebugPanelPlaytest, CopiesTheLog) {
    Open();
    Engine::Debug::Log("one");
    Engine::Debug::LogWarning("two");
    Click("Logs");
    Click("CopyLogs");
    // Entries are separated by an empty line, and the text includes the separators so that the two
    // must follow each other directly.
    EXPECT_THAT(Clipboard(), HasSubstr("\n\nLog: one\n\nWarning: two"));

    Click("CopyLogsWithStackTrace");
    // The pattern allows only non-empty lines in between, so the stack frame has to belong to this
    // very entry.
    EXPECT_THAT(Clipboard(), ContainsRegex("Game Started(\n[^\n]+)*\nEngine::App::Step"));
}

TEST_F(DebugPanelPlaytest, EditsTheSaveFile) {
    Open();
    const std::string original = data.Read("save.json");
    Click("Persistance");
    Click("ShowSavedFileContent");
    Type("save text", "not JSON");
    Click("Copy");
    // The copied text ends with a line break that was not typed.
    EXPECT_EQ(Clipboard(), "not JSON\n");

    // Saving now fails, which must show the reason and leave the old file intact.
    FailingDisk::Install();
    Click("Save");
    EXPECT_TRUE(Sees("Not saved: No space left on device"));
    EXPECT_EQ(data.Read("save.json"), original);

    FailingDisk::Uninstall();
    // The typed text has survived the failure and can be saved without typing it again.
    Click("Save");
    EXPECT_EQ(data.Read("save.json"), "not JSON\n");
    Click("Reset");
    Click("Copy");
    // Reset returns to the text from when the window was opened, although the file has been
    // overwritten since.
    EXPECT_EQ(Clipboard(), original);
    Click("Back");

    std::filesystem::remove(data.Path() / "save.json");
    Click("ShowSavedFileContent");
    EXPECT_TRUE(Sees("save.json (file not exist)"));
    Click("Save");
    // Saving creates the missing file again, with nothing in it.
    EXPECT_EQ(std::filesystem::file_size(data.Path() / "save.json"), 0);
    Click("Back");

    Click("Gameplay");
    Click("Next Level");
    EXPECT_EQ(SavedLevelIndex(), 1) << "The game goes on from the blocks that it holds.";
}

TEST_F(DebugPanelPlaytest, ShowsTheBlocksAndTheSceneInTheirSortOrder) {
    using namespace ExQiv::Core::UI::Debugging;
    Open();
    Click("Persistance");
    Click("ShowCurrentDataBlocks");
    Click("Copy");
    EXPECT_TRUE(Json::parse(Clipboard()).contains("game_data"));
    Click("Back");

    Click("Debugging");
    Click("ShowInspector");
    Click("EventSystem");
    EXPECT_TRUE(Sees("Engine.EventSystem"));

    // The inspector is shown, hidden and shown again before the content window comes on top. Its
    // text must stay covered until Back closes the window in front.
    InspectorWindow::Instance().Show(50).Hide().Show();
    ContentWindow::Instance().Show();
    EXPECT_FALSE(Sees("Persistence._dataBlocks"));
    Click("Back");
    EXPECT_TRUE(Sees("Persistence._dataBlocks"));
}

TEST_F(DebugPanelPlaytest, TheGameSurvivesLevelButtonsAtAnyMoment) {
    // Takes away all remote settings, including the short list of levels from the constructor.
    remote = nullptr;
    Run("settle");
    const Debugging::OptionCategory gameplay = Debugging::ListOptions().front();
    // The fixed seed makes each execution go through the same moves, so a failure can be repeated.
    std::mt19937 random(1);
    for (int i = 0; i < 60; ++i) {
        // Each round starts a level change and disturbs it one step later, before it can settle.
        // Every third round writes a level number from 0 to 19, the others press a random button
        // of the category.
        gameplay.buttons[0].press();
        Game().session.Step(random() % 500);
        if (i % 3 == 0) {
            gameplay.fields[0].write(random() % 20);
        } else {
            gameplay.buttons[random() % gameplay.buttons.size()].press();
        }
        Run("settle");
    }
    const int index = SavedLevelIndex();
    Run("win");
    // The index may have ended up anywhere, so only its growth by one shows that the game can
    // still be played.
    EXPECT_EQ(SavedLevelIndex(), index + 1);
}

} // namespace

/*
 * Drives the level editor through its own buttons, text fields and drags, then checks what comes
 * out: messages, level files, the player's save and the objects in the current scene. The
 * fixture's helpers look things up in whichever scene is current, so what they can find depends on
 * whether the editor or a test run is showing. Most tests go from the editor into a run and back
 * again. The last one closes the editor and starts the game on the same assets and data, to win
 * the level that was just saved.
 */
#include "playtest/driver.hpp"
#include "support/editor_test.hpp"
#include "devtools/baking/level_checks.hpp"
#include "devtools/editor/previews/nodes_visualization.hpp"
#include "devtools/tester/editor_gameplay_controller.hpp"
#include "game/bands/band.hpp"
#include "game/io/game_data.hpp"
#include "game/level/level_files.hpp"
#include "engine/scene/scene.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using namespace GuiUser;
using Engine::Scene;
using Gameplay::NodesPair;
using testing::HasSubstr;

namespace {

struct LevelTesterTest : EditorTest {
    // Needs a test run to be open, because the result of the lookup is used without a check.
    static std::string Playing() {
        return Scene::Current().Find<LevelEditor::Tester::EditorGameplayController>()->Level()->ID();
    }
    static std::size_t BandCount() { return Scene::Current().FindAll<Band>().size(); }
    // Works in the editor's preview as well as in a run, which lets a test compare the two shapes.
    static Engine::Outline Rim() { return Scene::Current().Find<Gameplay::Sponge>()->DeformedOutline(); }

    // The waits leave time for the level to take the drag and to react before the caller reads a
    // result. Two calls in a row put 2.2 seconds between their drags.
    void Lay(Vec2 from, Vec2 to) {
        Wait(1.2f);
        Drag(from, to);
        Wait(1);
    }
};

TEST_F(LevelTesterTest, TheEditedLevelIsLostAndWonWithoutTouchingThePlayersSave) {
    // Level 41 is far from the level 1 that a run starts with, so progress written here by a run
    // would show.
    const std::string save = R"({"game_data": {"current_level": 41}})";
    data.Write("save.json", save);
    MakeClover("four");
    Click("Dents");
    // Taken before the run replaces the scene, and compared below with the rim that the same two
    // bands leave in play.
    const Engine::Outline previewed = Rim();
    Click("Play this level");

    // These two bands run side by side and lose; the pair that wins crosses at the centre.
    Lay({-5, -2}, {5, -3});
    Lay({-5, 3}, {5, 2});
    EXPECT_EQ(Message(), "Lost.");
    Wait(2);
    // No button is clicked after the loss: the level has to accept new bands by itself.
    Lay({0, -5.5f}, {0, 5.5f});
    Lay({-5.5f, 0}, {5.5f, 0});
    EXPECT_EQ(Message(), "Won.");
    const Engine::Outline played = Rim();
    for (std::size_t i = 0; i < played.points.size(); ++i) {
        // The at() call throws if the preview has fewer points than the played rim, so a shorter
        // preview cannot pass.
        ASSERT_LT(glm::distance(played.points[i], previewed.points.at(i)), 0.01f);
    }

    // Long enough for whatever follows a win. The run must then show the same level without bands
    // instead of moving on to another one.
    Wait(7);
    EXPECT_EQ(Playing(), "four");
    EXPECT_EQ(BandCount(), 0u);
    EXPECT_EQ(data.Read("save.json"), save);
    Click("Back to the editor");
    EXPECT_EQ(Edited().bandsCount, 2);
}

TEST_F(LevelTesterTest, ALoweredCountIsPlayedAndSavedAsTheEditorShowsIt) {
    struct Case {
        const char* level;
        int lowered;
        /// After lowering: nothing, "draw" across the sponge, or a button.
        std::string then;
        // Bands expected in the editor, the file and the run: the lowered count, plus one if the
        // next step adds a band. Lowering to 2 and then drawing gives 3.
        std::size_t shown;
    };
    for (const auto& [level, lowered, then, shown] : {Case{"owl", 2, "", 2},
                                                      {"accordion", 2, "", 2},
                                                      {"owl", 2, "draw", 3},
                                                      {"accordion", 3, "draw", 4},
                                                      {"owl", 2, "Add band", 3},
                                                      {"accordion", 3, "Add band", 4}}) {
        SCOPED_TRACE(fmt::format("{} lowered to {}, then {}", level, lowered, then));
        const std::string path = fmt::format("levels/{}/level.json", level);
        // Several cases use the same level, so its file is put back at the end of each pass and
        // the next case starts from the same bands.
        const std::string original = assets.Read(path);
        // Read before any edit, to know which type each place in the list had.
        const std::vector<NodesPair> given = Gameplay::LevelFiles::Load(level).nodesPairs;
        Click(fmt::format("level {}", level));
        Type("Bands", std::to_string(lowered));
        if (then == "draw") {
            Drag({-4, 0.5f}, {4, 0.5f});
        } else if (!then.empty()) {
            Click(then);
        }
        Click("Save");

        const Engine::Json file = Engine::Json::parse(assets.Read(path));
        EXPECT_EQ(References().nodesEditor->Pairs().size(), shown);
        ASSERT_EQ(file["bands"].size(), shown);
        // The length of the bands array carries the count, so the file must not hold a second
        // number that could disagree.
        EXPECT_FALSE(file.contains("bands_count"));
        const Level::Parameters edited = Edited();
        // Stops the test here on a mismatch, because the loop below indexes up to the expected
        // count.
        ASSERT_EQ(edited.nodesPairs.size(), shown);
        for (std::size_t band = 0; band < shown; ++band) {
            // With owl lowered to 2, a drawn third band is compared with given[2], the band that
            // lowering took away. The new band must take over the type of that place.
            EXPECT_EQ(edited.nodesPairs[band].nodeType, given[band].nodeType)
                << "a drawn band takes the type";
        }
        EXPECT_THAT(Baking::CheckLevel(edited), testing::Not(testing::Contains(HasSubstr("no handle"))));

        Click("Play this level");
        // A reference into the running level, so it has to be used before the click that goes back
        // to the editor.
        const Level::Parameters& played = Scene::Current()
                                              .Find<LevelEditor::Tester::EditorGameplayController>()
                                              ->Level()
                                              ->LevelParameters();
        EXPECT_EQ(played.nodesPairs, edited.nodesPairs);
        EXPECT_EQ(played.bandsCount, static_cast<int>(shown));
        Click("Back to the editor");
        assets.Write(path, original);
    }

    // A level without a band to play is told what it lacks in its own mode.
    for (const auto& [level, count, needed] :
         {std::tuple("bow", "1", "a band ticked cut"), {"accordion", "0", "a band to place"}}) {
        SCOPED_TRACE(level);
        const std::string path = fmt::format("levels/{}/level.json", level);
        const std::string original = assets.Read(path);
        Click(fmt::format("level {}", level));
        Type("Bands", count);
        // One band is left in bow, so what it lacks is the tick. The accordion case goes down to 0
        // and lacks the band itself.
        if (std::string_view(level) == "bow") {
            EXPECT_THAT(Baking::CheckLevel(Edited()),
                        testing::Contains("a cut level needs a band ticked cut"));
        }
        Click("Save");
        EXPECT_EQ(Message(), fmt::format("This level is in the game, so it needs {}.", needed));
        // The refused save must leave the file exactly as it was.
        EXPECT_EQ(assets.Read(path), original);
        Click("Play this level");
        EXPECT_EQ(Message(), fmt::format("There is nothing to play yet: the level needs {}.", needed));
        // Discards the refused edit, so that it does not get in the way of opening the next level.
        Click("Clear");
        Click("Drop them");
    }
}

TEST_F(LevelTesterTest, EachRunStartsFromFreshProgress) {
    MakeClover("four");
    for (int run = 1; run <= 2; ++run) {
        Click("Play this level");
        // Fetched again in each run, since the test is about what a new run finds there.
        Gameplay::IO::GameData& progress = Gameplay::IO::GameData::Get();
        EXPECT_EQ(progress.currentLevel, 1) << run;
        EXPECT_TRUE(progress.soundEnabled) << run;
        // Leaves a mark on the first run's progress. If it were carried over, the second run would
        // fail the two checks above, with sound off and level 2 instead of 1.
        progress.soundEnabled = false;
        Lay({0, -5.5f}, {0, 5.5f});
        Lay({-5.5f, 0}, {5.5f, 0});
        EXPECT_EQ(Message(), "Won.");
        EXPECT_EQ(progress.currentLevel, 2);
        Click("Back to the editor");
    }
}

TEST_F(LevelTesterTest, LeavingAtAnyMomentLeavesNothingBehind) {
    Click("level bow");
    // Plays for the given time, leaves, and counts the scene's objects 6 seconds later, when
    // effects that were still under way have had time to end.
    const auto playFor = [&](float seconds) {
        Click("Play this level");
        Wait(2);
        Click("Hint");
        Drag({2.2f, 0}, {3.8f, 0});
        Wait(seconds);
        Click("Back to the editor");
        Wait(6);
        return Scene::Current().ObjectCount();
    };
    // The baseline is itself taken after a run, so the shorter runs are compared with a long one
    // and not with an editor that has never played.
    const int objects = playFor(8);
    EXPECT_EQ(Message(), "");
    for (const float seconds : {0.0f, 1.0f, 2.5f, 4.0f}) {
        EXPECT_EQ(playFor(seconds), objects) << seconds;
    }
}

TEST_F(LevelTesterTest, UndoAndRestartTakeBandsOff) {
    MakeClover("four");
    Click("Play this level");
    for (const char* button : {"Undo", "Restart"}) {
        // The level needs two bands, so a single one leaves it undecided and there is something to
        // take off.
        Lay({0, -5.5f}, {0, 5.5f});
        EXPECT_EQ(BandCount(), 1u);
        Click(button);
        Wait(2);
        EXPECT_EQ(BandCount(), 0u) << button;
    }
}

TEST_F(LevelTesterTest, AnOrderLoopsBothWays) {
    const std::vector<std::string> catalog = Gameplay::LevelFiles::LoadCatalog();
    // Commas and spaces both separate IDs, giving 4, 0, 2. Previous on the first entry wraps round
    // to 2, and Next from there wraps back to 4.
    Type("Levels order", "4, 0 2");
    Click("Play in order");
    EXPECT_EQ(Playing(), catalog[4]);
    Click("Previous");
    EXPECT_EQ(Playing(), catalog[2]);
    Click("Next");
    EXPECT_EQ(Playing(), catalog[4]);
}

TEST_F(LevelTesterTest, WhatCannotBePlayedLeavesTheEditorShowing) {
    // No level has been opened or drawn yet, so the editor is empty.
    Click("Play this level");
    EXPECT_THAT(Message(), HasSubstr("nothing to play"));
    for (const auto& [order, complaint] :
         {std::pair("", "Name the IDs"), {"999", "ID 999"}, {"fish", "numbers"}}) {
        Type("Levels order", order);
        Click("Play in order");
        EXPECT_THAT(Message(), HasSubstr(complaint));
    }
    EXPECT_TRUE(References().editorObjects->IsActive());
}

using NewLevelPlaytest = EditorTest;

TEST_F(NewLevelPlaytest, ASavedLevelIsMetAndWonAtTheEndOfTheGame) {
    // The game leaves out its first two levels, so that the new level's number, its ID and its place in the
    // order all differ.
    std::vector<int> order = Engine::Json::parse(assets.Read("configs/game/game_levels_order.json"));
    order.erase(order.begin(), order.begin() + 2);
    assets.Write("configs/game/game_levels_order.json", Engine::Json(order).dump());
    // Counted before saving. If 10 levels are left, the new one becomes number 11, at index 10.
    const std::size_t ordered = order.size();
    MakeClover("four");
    Click("Save");
    // The second save must not add the level to the order again; the size check further down
    // expects one new entry.
    Click("Save");
    // An ID is a place in the catalog, and the new level is the last one there.
    const std::size_t id = Gameplay::LevelFiles::LoadCatalog().size() - 1;
    EXPECT_THAT(Message(), HasSubstr(fmt::format("It is level {} of the game. Its ID, which the list shows "
                                                 "and Play in order and \"By ID\" take, is {}.",
                                                 ordered + 1, id)));
    Type("Levels order", std::to_string(id));
    Click("Play in order");
    EXPECT_EQ(Scene::Current().Find<LevelEditor::Tester::EditorGameplayController>()->Level()->ID(), "four")
        << "the ID that the message gives opens the level";
    Click("Back to the editor");
    EXPECT_EQ(Engine::Json::parse(assets.Read("configs/game/game_levels_order.json")).size(), ordered + 1);
    // The editor has to be gone before the game starts, as the checks below read the current
    // scene.
    editor.reset();

    // The save counts from zero, so this value points at the entry just added, which the message
    // calls ordered + 1.
    data.Write("save.json", Engine::Json{{"game_data", {{"current_level", ordered}}}}.dump());
    Playtest::Options options{.quiet = true};
    options.app = {assets.Path(), data.Path(), "en"};
    std::ostringstream output;
    Playtest::Driver game(options, output);
    // Two scripts, so that the opened level can be checked before the second one wins it.
    std::istringstream settle("settle"), win("drag 0 -5.5 0 5.5\nwait 1\ndrag -5.5 0 5.5 0\nwait 2");
    game.Run(settle);
    EXPECT_EQ(Scene::Current().Find<Level>()->ID(), "four");
    game.Run(win);
    EXPECT_EQ(Engine::Json::parse(data.Read("save.json"))["game_data"]["current_level"], ordered + 1);
}

} // namespace

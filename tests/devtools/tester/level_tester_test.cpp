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
using testing::HasSubstr;

namespace {

struct LevelTesterTest : EditorTest {
    static std::string Playing() {
        return Scene::Current().Find<LevelEditor::Tester::EditorGameplayController>()->Level()->ID();
    }
    static std::size_t BandCount() { return Scene::Current().FindAll<Band>().size(); }
    static Engine::Outline Rim() { return Scene::Current().Find<Gameplay::Sponge>()->DeformedOutline(); }

    void Lay(Vec2 from, Vec2 to) {
        Wait(1.2f);
        Drag(from, to);
        Wait(1);
    }
};

TEST_F(LevelTesterTest, TheEditedLevelIsLostAndWonWithoutTouchingThePlayersSave) {
    const std::string save = R"({"game_data": {"current_level": 41}})";
    data.Write("save.json", save);
    MakeClover("four");
    Click("Dents");
    const Engine::Outline previewed = Rim();
    Click("Play this level");

    Lay({-5, -2}, {5, -3});
    Lay({-5, 3}, {5, 2});
    EXPECT_EQ(Message(), "Lost.");
    Wait(2);
    Lay({0, -5.5f}, {0, 5.5f});
    Lay({-5.5f, 0}, {5.5f, 0});
    EXPECT_EQ(Message(), "Won.");
    const Engine::Outline played = Rim();
    for (std::size_t i = 0; i < played.points.size(); ++i) {
        ASSERT_LT(glm::distance(played.points[i], previewed.points.at(i)), 0.01f);
    }

    Wait(7);
    EXPECT_EQ(Playing(), "four");
    EXPECT_EQ(BandCount(), 0u);
    EXPECT_EQ(data.Read("save.json"), save);
    Click("Back to the editor");
    EXPECT_EQ(Edited().bandsCount, 2);
}

TEST_F(LevelTesterTest, ALoweredCountIsPlayedAndSavedAsTheEditorShowsIt) {
    for (const auto& [level, count] : {std::pair("owl", 2), {"accordion", 2}}) {
        SCOPED_TRACE(level);
        Click(fmt::format("level {}", level));
        Type("Bands", std::to_string(count));
        Click("Save");
        const Engine::Json file =
            Engine::Json::parse(assets.Read(fmt::format("levels/{}/level.json", level)));
        EXPECT_EQ(file["bands"].size(), static_cast<std::size_t>(count));
        EXPECT_FALSE(file.contains("bands_count"));
        EXPECT_THAT(Baking::CheckLevel(Edited()), testing::Not(testing::Contains(HasSubstr("no handle"))));

        Click("Play this level");
        const Level::Parameters& played = Scene::Current()
                                              .Find<LevelEditor::Tester::EditorGameplayController>()
                                              ->Level()
                                              ->LevelParameters();
        EXPECT_EQ(played.nodesPairs.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(played.bandsCount, count);
        Click("Back to the editor");
    }

    Click("level bow");
    const std::string bow = assets.Read("levels/bow/level.json");
    Type("Bands", "1");
    EXPECT_THAT(Baking::CheckLevel(Edited()),
                testing::Contains(HasSubstr("a cut level needs a band to cut")));
    Click("Save");
    EXPECT_THAT(Message(), HasSubstr("needs a band to place or to cut"));
    EXPECT_EQ(assets.Read("levels/bow/level.json"), bow);
    Click("Play this level");
    EXPECT_THAT(Message(), HasSubstr("nothing to play"));
}

TEST_F(LevelTesterTest, EachRunStartsFromFreshProgress) {
    MakeClover("four");
    for (int run = 1; run <= 2; ++run) {
        Click("Play this level");
        Gameplay::IO::GameData& progress = Gameplay::IO::GameData::Get();
        EXPECT_EQ(progress.currentLevel, 1) << run;
        EXPECT_TRUE(progress.soundEnabled) << run;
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
        Lay({0, -5.5f}, {0, 5.5f});
        EXPECT_EQ(BandCount(), 1u);
        Click(button);
        Wait(2);
        EXPECT_EQ(BandCount(), 0u) << button;
    }
}

TEST_F(LevelTesterTest, AnOrderLoopsBothWays) {
    const std::vector<std::string> catalog = Gameplay::LevelFiles::LoadCatalog();
    Type("Levels order", "4, 0 2");
    Click("Play in order");
    EXPECT_EQ(Playing(), catalog[4]);
    Click("Previous");
    EXPECT_EQ(Playing(), catalog[2]);
    Click("Next");
    EXPECT_EQ(Playing(), catalog[4]);
}

TEST_F(LevelTesterTest, WhatCannotBePlayedLeavesTheEditorShowing) {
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
    const std::size_t shipped =
        Engine::Json::parse(assets.Read("configs/game/game_levels_order.json")).size();
    MakeClover("four");
    Click("Save");
    Click("Save");
    EXPECT_THAT(Message(), HasSubstr(fmt::format("level {} of the game", shipped + 1)));
    EXPECT_EQ(Engine::Json::parse(assets.Read("configs/game/game_levels_order.json")).size(), shipped + 1);
    editor.reset();

    data.Write("save.json", Engine::Json{{"game_data", {{"current_level", shipped}}}}.dump());
    Playtest::Options options{.quiet = true};
    options.app = {assets.Path(), data.Path(), "en"};
    std::ostringstream output;
    Playtest::Driver game(options, output);
    std::istringstream settle("settle"), win("drag 0 -5.5 0 5.5\nwait 1\ndrag -5.5 0 5.5 0\nwait 2");
    game.Run(settle);
    EXPECT_EQ(Scene::Current().Find<Level>()->ID(), "four");
    game.Run(win);
    EXPECT_EQ(Engine::Json::parse(data.Read("save.json"))["game_data"]["current_level"], shipped + 1);
}

} // namespace

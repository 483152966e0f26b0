/*
 * Plays the designer at the level editor: the tests click, drag and type through the helpers of
 * `GuiUser`, then compare the edited level, the scene, the messages and the files on disk.
 * `Edited()` gives the level in memory and `assets` the saved one, and many tests rest on the
 * difference between the two. The fixture adds access to the sponge and to the visible preview
 * parts. The last two groups go through the shipped levels and take screenshots.
 */
#include "support/editor_test.hpp"
#include "devtools/baking/level_checks.hpp"
#include "devtools/baking/silhouette.hpp"
#include "devtools/editor/editor_camera.hpp"
#include "devtools/editor/nodes/nodes_editor.hpp"
#include "devtools/editor/previews/nodes_visualization.hpp"
#include "devtools/tester/editor_gameplay_controller.hpp"
#include "game/bands/band.hpp"
#include "game/level/level_files.hpp"
#include "engine/gui/gui.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/text.hpp"

#include <fmt/format.h>

using namespace GuiUser;
using Gameplay::NodeHeight;
using Gameplay::NodesPair;
using testing::HasSubstr;

namespace {

struct LevelEditorTest : EditorTest {
    // Needs a sponge in the editor: after "Clear" there is none, and a level has to be opened
    // before this or `IsDented` is called again.
    static Gameplay::Sponge& Sponge() { return *References().spongeEditor->Sponge(); }
    // A positive distance means that (0, 3) has come to lie outside the deformed outline.
    static bool IsDented() { return Sponge().DeformedOutline().SignedDistance({0, 3}) > 0; }
    /// Opens a level from its file, dropping what was done to it since.
    static void Reopen(const std::string& level) {
        Click("level " + level);
        // The question appears only when there are unsaved edits, so the click depends on it.
        if (Sees("Drop them")) {
            Click("Drop them");
        }
    }

    template <class T>
    static std::vector<T*> Shown(const std::string& namePrefix) {
        // Parts that are switched off can still be found in the scene, so they are sorted out
        // here. An empty prefix lets every enabled part of the type through.
        std::vector<T*> shown = Engine::Scene::Current().FindAll<T>();
        std::erase_if(shown, [&](T* part) {
            return !part->IsEnabled() || !part->Object().Name().starts_with(namePrefix);
        });
        return shown;
    }
};

TEST_F(LevelEditorTest, TheMouseLaysBandsAndDragsTheirHandlesAndLines) {
    // A drag of only 0.2 units must not lay a band.
    Drag({1, 1}, {1.2f, 1});
    EXPECT_EQ(Edited().bandsCount, 0) << "a slip of the mouse";

    Drag({0, -2}, {0, 2});
    ASSERT_EQ(Edited().bandsCount, 1);
    // The drag ended at z = 2, yet the band reaches out past the sponge. The actual end is kept,
    // as the next drags have to hit the handle there.
    const float reach = Edited().nodesPairs[0].secondPosition.z;
    EXPECT_NEAR(reach, 5.5f, 0.05f) << "one unit outside the sponge";

    // Gripped between its handles, the line moves as a whole, here to x = -1. The next drag grips
    // the end at `reach` and moves that one alone.
    Drag({0, 1}, {-1, 1});
    Drag({-1, reach}, {2, 3});
    EXPECT_EQ(Edited().nodesPairs[0], (NodesPair{0, {-1, NodeHeight, -reach}, {2, NodeHeight, 3}}));

    // The end at (2, 3) is about 3.6 from the centre, inside the sponge, and has to come out to
    // 5.5 again.
    Click("Fit nodes");
    EXPECT_NEAR(glm::length(Engine::FromAbove(Edited().nodesPairs[0].secondPosition)), 5.5f, 0.05f);

    const Vec2 fitted = Engine::FromAbove(Edited().nodesPairs[0].secondPosition);
    // The target lies far beyond the play area, so the handle must stop at the corner. The level
    // check then has to accept that corner, which holds the editor and the check to the same
    // limits.
    Drag(fitted, {20, -20});
    EXPECT_EQ(Edited().nodesPairs[0].secondPosition, (Vec3{5.9f, NodeHeight, -6.1f}))
        << "the play area's corner";
    EXPECT_THAT(Baking::CheckLevel(Edited()), testing::Not(testing::Contains(HasSubstr("play area"))));
}

TEST_F(LevelEditorTest, RemovingABandMovesTheLaterOnesUpWithTheirTypes) {
    Click("level bow");
    Click("Add band");
    std::vector<NodesPair> expected = Edited().nodesPairs;
    // The test only means something if a cut band moves up: it goes from place 1 to place 0 and
    // must take its type along.
    ASSERT_EQ(expected[1].nodeType, NodeType::Cut);
    expected.erase(expected.begin());
    expected[0].index = 0;
    expected[1].index = 1;

    Click("remove 1");
    EXPECT_EQ(Edited().nodesPairs, expected);
    EXPECT_EQ(Edited().bandsCount, 2);
    // The handles are compared too, two positions for each band in the order of the bands, as they
    // could differ from the level's own list.
    EXPECT_TRUE(References().nodesEditor->IsNodesPositionsEqualsTo(
        std::vector{expected[0].firstPosition, expected[0].secondPosition, expected[1].firstPosition,
                    expected[1].secondPosition}));
}

TEST_F(LevelEditorTest, RaisingTheCountTakesSavedPlacesFirstAndThenTheMiddle) {
    Click("level bow");
    Click("Final");
    std::vector<NodesPair> expected = Edited().nodesPairs;
    // Zero takes away the handles but not the memory of where they were. Raising the count to 3
    // has to bring back the two saved places, and only the third is a new pair with default
    // positions.
    Type("Bands", "0");
    EXPECT_TRUE(References().nodesEditor->Pairs().empty());

    Type("Bands", "3");
    expected.push_back({.index = 2});
    EXPECT_EQ(Edited().nodesPairs, expected);
    EXPECT_EQ(Manager().Problem(), "");
}

TEST_F(LevelEditorTest, PlacesBeyondTheCountAreKeptOnlyUntilTheCountChanges) {
    const std::string file = "levels/accordion/level.json";
    std::string text = assets.Read(file);
    // The count goes in just before "bands", so the file now describes four places of which the
    // player gets one.
    text.insert(text.find("  \"bands\""), "  \"bands_count\": 1,\n");
    assets.Write(file, text);

    Click("level accordion");
    const std::vector<NodesPair> saved = Edited().nodesPairs;
    ASSERT_EQ(saved.size(), 4u);
    // The level keeps all four places while only the first has handles.
    EXPECT_EQ(References().nodesEditor->Pairs().size(), 1u);
    const std::vector<std::string> warnings = Baking::CheckLevel(Edited());
    EXPECT_THAT(warnings, testing::Contains("the player gets 1 band for 4 places"));
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("band 4 has no handle, as the level has 1 band")));
    Click("Save");
    // Saving an untouched level may not tidy away the extra places or the count.
    EXPECT_EQ(assets.Read(file), text);

    // From here on the level consists of the bands with handles, until the count returns to the
    // file's own value and all four places come back.
    Type("Bands", "2");
    EXPECT_EQ(Edited().nodesPairs.size(), 2u) << "the level is what its handles show";
    Type("Bands", "1");
    EXPECT_EQ(Edited().nodesPairs, saved) << "back to the count that the file gave";

    Click("remove 1");
    Type("Bands", "1");
    // Three places remain after the removal and are numbered anew from 0. The level itself then
    // holds only the first of them, unlike before the removal, when the same count restored
    // everything.
    std::vector<NodesPair> expected(saved.begin() + 1, saved.end());
    LevelEditor::Nodes::NodesEditor::Renumber(expected);
    EXPECT_EQ(Edited().nodesPairs, std::vector(expected.begin(), expected.begin() + 1))
        << "once a band is removed, the handles are the level";

    // The drawn band becomes number 1 and replaces the remembered place there. The place behind
    // it, `expected[2]`, is not affected and returns when the count is raised to 3.
    Drag({-4, 0}, {4, 0});
    EXPECT_EQ(Edited().bandsCount, 2);
    ASSERT_EQ(Edited().nodesPairs.size(), 2u);
    EXPECT_NE(Edited().nodesPairs[1].firstPosition, expected[1].firstPosition)
        << "the drawn band takes the place of the first one left out";
    Type("Bands", "3");
    EXPECT_EQ(Edited().nodesPairs[2], expected[2]) << "raising the count brings back the next one";
    Click("level bow");
    EXPECT_EQ(Manager().ID(), "accordion") << "the edits are kept until the designer drops them";
    Click("Drop them");

    text = assets.Read("levels/bow/level.json");
    text.insert(text.find("  \"bands\""), "  \"bands_count\": 1,\n");
    assets.Write("levels/bow/level.json", text);
    Click("level bow");
    EXPECT_THAT(Baking::CheckLevel(Edited()), testing::Contains(HasSubstr("band 2 has no handle")))
        << "a cut level too";
}

TEST_F(LevelEditorTest, ASaveIsWhereTheEditorGoesOnFrom) {
    const auto bandsIn = [&](const std::string& folder) {
        const Engine::Json saved = Engine::Json::parse(assets.Read("levels/" + folder + "/level.json"));
        // A save after an edit writes just the bands that the level has, so the separate count has
        // no place in the file any more.
        EXPECT_FALSE(saved.contains("bands_count"));
        return saved["bands"].size();
    };
    // Serves as a probe: the returned pairs depend on what the editor remembers beyond the visible
    // bands, so two runs give the same result only from the same state.
    const auto raiseMoveAndLower = [] {
        Type("Bands", "3");
        Drag({0, 0}, {2, 2});
        Type("Bands", "2");
        return Edited().nodesPairs;
    };
    const std::string file = "levels/caterpillar/level.json";
    std::string text = assets.Read(file);
    text.insert(text.find("  \"bands\""), "  \"bands_count\": 1,\n");
    // Under its own name and under a new one alike.
    for (const char* folder : {"caterpillar", "caterpillar_short"}) {
        SCOPED_TRACE(folder);
        // Written again in each round, since the first one saves over it.
        assets.Write(file, text);
        Click("level caterpillar");
        ASSERT_EQ(Edited().nodesPairs.size(), 3u);
        Type("Identifier", folder);
        Click("Add band");
        Click("Save");
        // The file's count of 1 and the added band make 2; the other places in the file are not
        // saved.
        EXPECT_EQ(bandsIn(folder), 2u);
        // The added band is saved, so the level now behaves as if it had been opened from the file.
        const std::vector<NodesPair> edited = raiseMoveAndLower();
        Reopen(folder);
        // The first run started from the state after saving, this one from the file. Any place
        // remembered beyond the save would make them differ.
        EXPECT_EQ(raiseMoveAndLower(), edited) << "as the saved level, freshly opened";
        Reopen(folder);
        Type("Bands", "1");
        Click("Save");
        EXPECT_EQ(bandsIn(folder), 1u) << "the place that the first save left out stays out";
        EXPECT_THAT(Baking::CheckLevel(Edited()), testing::Not(testing::Contains(HasSubstr("no handle"))));
        Type("Bands", "2");
        EXPECT_EQ(Edited().nodesPairs[1], NodesPair{.index = 1}) << "a new place, not one that the file lost";
        // Back at the saved count, the level equals its file again, so the click on another level
        // must go through without a question.
        Type("Bands", "1");
        Click("level bow");
        EXPECT_EQ(Manager().ID(), "bow") << "nothing was left unsaved";
    }
}

TEST_F(LevelEditorTest, ACountTypedIntoBandsIsTakenHoweverTheFieldIsLeft) {
    const std::string file = "levels/caterpillar/level.json";
    const std::string original = assets.Read(file);
    const auto saved = [&] {
        return static_cast<int>(Engine::Json::parse(assets.Read(file))["bands"].size());
    };
    // Reads the count from the level that the game is running, and then returns to the editor so
    // that the next way starts there.
    const auto played = [] {
        const int count = Engine::Scene::Current()
                              .Find<LevelEditor::Tester::EditorGameplayController>()
                              ->Level()
                              ->LevelParameters()
                              .bandsCount;
        Click("Back to the editor");
        return count;
    };
    struct Way {
        const char* name;
        std::function<void()> leave;
        /// The count that the level, its file or the game took.
        std::function<int()> taken;
    };
    // Each way leaves the field by another route and is judged where that route should have
    // delivered the count: the edited level, the file or the running game. Closing has to stay
    // last, as the editor has quit after it.
    const std::vector<Way> ways{
        {"Tab", [] { Press("Tab"); }, [] { return Edited().bandsCount; }},
        {"Save", [] { Click("Save"); }, saved},
        {"Play this level", [] { Click("Play this level"); }, played},
        {"another level",
         [] {
             Click("level bow");
             Click("Save them");
         },
         saved},
        {"closing",
         [this] {
             editor->App().RequestQuit();
             Click("Save them");
         },
         saved},
    };

    Click("level caterpillar");
    // Neither text is a number, so the level keeps its three bands.
    for (const char* text : {"", "-"}) {
        Type("Bands", text, "Tab");
        EXPECT_EQ(Edited().bandsCount, 3) << '"' << text << "\" is no count";
    }
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Some ways save the count of 2, so each round restores the file and opens the level anew,
        // to start from 3.
        assets.Write(file, original);
        Reopen("caterpillar");
        // With no key to leave the field, the typing stays unfinished and `leave` has to complete
        // it.
        Type("Bands", "2", "");
        EXPECT_EQ(Edited().bandsCount, 3) << "no count takes effect while it is typed";
        way.leave();
        EXPECT_EQ(way.taken(), 2);
    }
    EXPECT_TRUE(editor->App().HasQuit());
}

TEST_F(LevelEditorTest, EachViewShowsItsOwnPreviewAndNoOther) {
    struct Case {
        const char* view;
        std::size_t spheres, lines, bands;
        bool isDented;
    };
    MakeClover("four");
    // The clover has two bands, which makes four spheres, one for each end, and two lines. "Dents"
    // shows the deformed sponge without the bands that deform it.
    for (const Case& expected : {Case{"Final", 0, 0, 2, true}, Case{"Lines", 0, 2, 0, false},
                                 Case{"Dents", 0, 0, 0, true}, Case{"Nodes", 4, 0, 0, false}}) {
        SCOPED_TRACE(expected.view);
        Click(expected.view);
        Manager().OnValidate();
        EXPECT_EQ(Shown<Engine::MeshRenderer>("[").size(), expected.spheres);
        EXPECT_EQ(Shown<Engine::SpriteRenderer>("Line[").size(), expected.lines);
        EXPECT_EQ(Shown<Band>("Band[").size(), expected.bands);
        EXPECT_EQ(IsDented(), expected.isDented);
    }
}

TEST_F(LevelEditorTest, TheSpongeKeepsItsDentsAndStampThroughANewShapeAndNewMaterials) {
    Click("level bow");
    Click("Final");
    Click("Sponge");
    Click("Circle");
    Type("Foam", "#102030");
    Type("Rubber, dark", "#405060");

    // Choosing another shape and typing new colours must not lose the squeeze or the stamp, which
    // `_Stamping` at 1 stands for.
    EXPECT_TRUE(IsDented());
    EXPECT_EQ(Sponge().Material().GetColor("_Color").ToHexRgb(), "102030");
    EXPECT_EQ(Sponge().Material().GetFloat("_Stamping"), 1);
    // Looks at the second band, so the new colour has to reach more than the first one.
    EXPECT_EQ(Shown<Band>("Band[").at(1)->BandMaterial().GetColor("_DarkColor").ToHexRgb(), "405060");
}

TEST_F(LevelEditorTest, ClearingPutsTheCameraTheReferenceAndTheViewBack) {
    const auto cameraHeight = [] { return Engine::Camera::Main()->Object().Position().y; };
    // Taken before anything is changed, as the height to which the camera must return.
    const float away = cameraHeight();
    Click("level bow");
    Click("Final");
    Click("Scene");
    Click("Position Type");
    Click("Near");
    Type("Picture", "editor/references/clover.svg");
    // Makes sure that "Near" had an effect; otherwise the comparison after clearing would prove
    // nothing.
    EXPECT_LT(cameraHeight(), away);
    EXPECT_TRUE(References().editorSprite->IsActiveAndEnabled());

    Click("Clear");
    EXPECT_FALSE(References().spongeEditor->Sponge());
    EXPECT_FALSE(References().editorSprite->IsActiveAndEnabled());
    EXPECT_TRUE(Shown<Band>("").empty());
    // The view has no sponge to show after clearing, so a level is opened again. It must come up
    // undented, although "Final" was chosen before.
    Click("level bow");
    EXPECT_EQ(cameraHeight(), away);
    EXPECT_FALSE(IsDented());
}

TEST_F(LevelEditorTest, BadInputIsReportedAndTheEditsStay) {
    MakeClover("four");
    const std::vector<NodesPair> pairs = Edited().nodesPairs;

    Type("Stamp", "nowhere.svg");
    EXPECT_THAT(Manager().Problem(), HasSubstr("nowhere.svg"));
    Click("Play this level");
    EXPECT_THAT(Message(), HasSubstr("nowhere.svg"));
    // The bad stamp is taken away again, so that the next refusal can only come from the number of
    // bands.
    Type("Stamp", "");

    Type("Bands", "40");
    Click("Save");
    EXPECT_THAT(Message(), HasSubstr("has 40 bands"));
    // A refused save may not even leave an empty folder behind.
    EXPECT_FALSE(exists(assets.Path() / "levels/four"));
    Type("Bands", "2");

    assets.Write("levels/fish/level.json", R"({"title": )");
    Click("level fish");
    // The designer agrees to drop the edits, but the new level then fails to load. The old one has
    // to be intact still, so it may be given up only after the new one has been read.
    Click("Drop them");
    EXPECT_THAT(Message(), HasSubstr("fish/level.json"));

    EXPECT_EQ(Manager().ID(), "four");
    EXPECT_EQ(Manager().Problem(), "");
    EXPECT_EQ(Edited().nodesPairs, pairs);
}

TEST_F(LevelEditorTest, AMissingReferencePictureDoesNotKeepTheLevelFromBeingSaved) {
    MakeClover("four");
    Click("Scene");
    Type("Picture", "nowhere.png");
    // A problem with the reference picture is kept apart from `Problem()`, and unlike a bad stamp
    // it doesn't hold up the level.
    EXPECT_THAT(Manager().ReferenceProblem(), HasSubstr("nowhere.png"));
    Click("Save");
    EXPECT_TRUE(exists(assets.Path() / "levels/four/level.json"));
}

TEST_F(LevelEditorTest, AnIdentifierThatLeavesItsFolderIsRefused) {
    // The identifier becomes part of the screenshot's file name, where this one would close the
    // bracket and climb two folders up.
    MakeClover("x]/../../escaped");
    Click("Scene");
    Click("Take screenshot");
    EXPECT_THAT(Message(), HasSubstr("can't be the name of a file"));
    // Nothing at all may have been written, in the screenshot folder or beside it.
    EXPECT_TRUE(is_empty(data.Path()));

    Click("Level");
    Type("Identifier", "../escaped");
    Click("Save");
    EXPECT_THAT(Message(), HasSubstr("is no level name"));
    EXPECT_FALSE(exists(assets.Path() / "escaped"));
}

TEST_F(LevelEditorTest, TheListStaysUnderThePointerAndShowsANewLevel) {
    // The screen is made small so that the list doesn't fit, which the assertion confirms with the
    // last level of the catalogue.
    host.SetScreenSize({1280, 720});
    ASSERT_FALSE(Sees("level " + Gameplay::LevelFiles::LoadCatalog().back())) << "the list must scroll";
    // A reference to the widgets and not a copy, so the lookup after the save sees where the row
    // is by then. `where` is a copy and keeps the old place.
    const std::map<std::string, Engine::Area>& rows = Engine::Gui::Widgets();
    std::string lowest;
    for (const auto& [name, area] : rows) {
        // The y axis points up here: the row with the smallest `min.y` is the lowest on the
        // screen, and the one most likely to shift when the list scrolls.
        if (name.starts_with("level ") && (lowest.empty() || area.min.y < rows.at(lowest).min.y)) {
            lowest = name;
        }
    }
    const Engine::Area where = rows.at(lowest);
    Click(lowest);
    Click("Save");
    // Cuts off "level ", which is six characters long.
    EXPECT_EQ(Manager().ID(), lowest.substr(6));
    EXPECT_EQ(rows.at(lowest), where) << "the list has moved";

    MakeClover("four");
    Click("Save");
    // The new level must be scrolled into view and not merely be in the list.
    EXPECT_TRUE(Sees("level four"));
}

TEST_F(LevelEditorTest, ALongNameIsCutShortOnTheCardAndInTheListAndShownWholeOnHover) {
    const std::string name = "hand_clover_with_a_really_long_identifier_name";
    Click("level fish");
    Type("Identifier", name);
    Click("Save");

    std::vector<Engine::Text*> titles = Shown<Engine::Text>("name");
    // Other texts may have a name that starts the same way; the card's title is the one that
    // begins with "Level ".
    std::erase_if(titles, [](Engine::Text* text) { return !text->GetText().starts_with("Level "); });
    ASSERT_EQ(titles.size(), 1u);
    Engine::Text& title = *titles[0];
    EXPECT_THAT(title.GetText(), testing::EndsWith("…"));
    // The title has to fit by losing letters, not by shrinking below size 25, and the font must
    // have the ellipsis.
    EXPECT_FALSE(title.Layout().overflows);
    EXPECT_GE(title.Layout().fontSize, 25);
    EXPECT_FALSE(title.HasMissingGlyphs());

    EXPECT_EQ(Hover("level " + name), name);
    EXPECT_EQ(Hover("level fish"), "") << "a name that fits has no tooltip";
}

TEST_F(LevelEditorTest, UnsavedWorkIsNeverDroppedWithoutAQuestion) {
    MakeClover("four");
    // Each of these buttons would replace the level, and cancelling the question has to leave it
    // open.
    for (const char* button : {"New", "Clear", "level fish"}) {
        Click(button);
        Click("Cancel");
        EXPECT_EQ(Manager().ID(), "four") << button;
    }
    editor->App().RequestQuit();
    // The request alone doesn't end the program while the question is open. Only the answer does,
    // and the file must have been written by then.
    EXPECT_FALSE(editor->App().HasQuit());
    Click("Save them");
    EXPECT_TRUE(editor->App().HasQuit());
    EXPECT_EQ(Gameplay::LevelFiles::Load("four").bandsCount, 2);
}

TEST_F(LevelEditorTest, SavingAsksBeforeItReplacesAnotherLevelOrADrawnStamp) {
    const std::string level = assets.Read("levels/fish/level.json");
    const std::string stamp = assets.Read("levels/fish/stamp.svg");
    // Made from scratch under the name of a shipped level, so saving would overwrite a level that
    // was not the one opened.
    MakeClover("fish");
    Click("Save");
    Click("Cancel");
    EXPECT_EQ(assets.Read("levels/fish/level.json"), level);

    Click("level fish");
    Click("Drop them");
    // On saving, the stamp is copied into the level's own folder. Fish has a stamp there already,
    // which must stay until the question is answered.
    Type("Stamp", "levels/bow/stamp.svg");
    Click("Save");
    EXPECT_EQ(assets.Read("levels/fish/stamp.svg"), stamp);
    Click("Replace it");
    EXPECT_EQ(assets.Read("levels/fish/stamp.svg"), assets.Read("levels/bow/stamp.svg"));
}

TEST_F(LevelEditorTest, ALevelWithoutBandsStaysOutOfTheGame) {
    const std::vector<std::string> catalog = Gameplay::LevelFiles::LoadCatalog();
    Type("Identifier", "sketch");
    Click("Save");
    EXPECT_TRUE(Sees("level sketch"));
    // The editor lists the sketch, but the catalogue that the game loads must not contain it.
    EXPECT_EQ(Gameplay::LevelFiles::LoadCatalog(), catalog);

    Click("level fish");
    Click("remove 1");
    Click("Save");
    // A level that is already in the game is treated differently: it can't be saved without a
    // band, and its file keeps the one it had.
    EXPECT_THAT(Message(), HasSubstr("needs a band"));
    EXPECT_EQ(Gameplay::LevelFiles::Load("fish").bandsCount, 1);
}

TEST_F(LevelEditorTest, AStampDrawnIntoTheLevelsFolderIsPickedUp) {
    MakeClover("four");
    Click("Save");
    Click("Target's folder");
    // The test's host records the folders that it is asked to open, so the request can be checked
    // here.
    EXPECT_THAT(host.openedFolders, testing::ElementsAre(assets.Path() / "levels/four"));

    // Written straight into the folder, past the editor, as a drawing program would do it. The
    // texture's path then shows that the level uses its own copy and not the one from bow.
    assets.Write("levels/four/stamp.svg", assets.Read("levels/bow/stamp.svg"));
    Click("Reload stamp");
    EXPECT_EQ(Sponge().Material().GetTexture("_ImageTexture")->File(),
              assets.Path() / "levels/four/stamp.svg");
}

TEST_F(LevelEditorTest, ThePicturesFoldersOpenOnlyInsideTheLevels) {
    MakeClover("four");
    // Each stamp is paired with the folder that should open, or with an empty text for none. The
    // third begins with "levels/" but leads out again through "..", so comparing the beginning of
    // the path would not be enough.
    for (const auto& [stamp, opened] : {std::pair("", ""),
                                        {"levels/bow/stamp.svg", "levels/bow"},
                                        {"levels/../effects/sparkle.svg", ""},
                                        {"effects/puff.svg", ""}}) {
        Type("Stamp", stamp);
        // Emptied for each stamp, so that a folder from the round before can't pass for this
        // one's.
        host.openedFolders.clear();
        Click("Stamp's folder");
        EXPECT_EQ(host.openedFolders,
                  *opened ? std::vector{assets.Path() / opened} : std::vector<std::filesystem::path>())
            << stamp;
    }
    Click("Target's folder");
    EXPECT_THAT(Message(), HasSubstr("no target"));
    Click("Save");
    Click("Target's folder");
    EXPECT_THAT(host.openedFolders, testing::ElementsAre(assets.Path() / "levels/four"));

    host.openedFolders.clear();
    // With a new identifier the level has no folder of its own yet, and the editor must not fall
    // back on the old one.
    Type("Identifier", "four_copy");
    Click("Target's folder");
    EXPECT_THAT(Message(), HasSubstr("Save the level first"));
    EXPECT_TRUE(host.openedFolders.empty()) << "the folder of the level that it was copied from";

    Type("Identifier", "four");
    const std::string folder = (assets.Path() / "levels/four").string();
    const std::string nothing = "The system has nothing to show the folder with. It is " + folder;
    // The message has to name the path, so that the designer can still find the folder by hand.
    host.canOpenFolders = false;
    Click("Target's folder");
    EXPECT_EQ(Message(), nothing);

    // The editor goes on while the system answers, and the message follows the answer whenever it comes.
    host.answersFoldersAtOnce = false;
    // Tries both answers. The first message must stand unchanged for half a second, until the test
    // itself fulfils the promise, and only then give way to the result.
    for (const bool isShown : {true, false}) {
        Click("Target's folder");
        EXPECT_EQ(Message(), "Opening the folder " + folder);
        Wait(0.5f);
        EXPECT_EQ(Message(), "Opening the folder " + folder);
        host.folderAnswers.back().set_value(isShown);
        Wait(0.1f);
        EXPECT_EQ(Message(), isShown ? "The folder is " + folder : nothing);
    }

    // The pointer is still on the button that was just clicked. Its tooltip stays away until the
    // pointer has been elsewhere, which the hover over "Stamp's folder" takes care of.
    EXPECT_EQ(Hover("Target's folder"), "") << "the tooltip would cover the message";
    EXPECT_THAT(Message(), HasSubstr("nothing to show the folder with"));
    EXPECT_THAT(Hover("Stamp's folder"), HasSubstr("Where the stamp is kept"));
    EXPECT_THAT(Hover("Target's folder"), HasSubstr("Where the target is kept"))
        << "once the pointer has left";
}

using LevelEditorPlaytest = LevelEditorTest;

TEST_F(LevelEditorPlaytest, EveryShippedLevelIsSqueezedToItsTargetAndSavedAsItWas) {
    // Joins the level's three files with the level list and the playing order, so one comparison
    // shows whether a save changed any of them.
    const auto filesOf = [&](const std::string& folder) {
        std::string texts =
            assets.Read("levels/levels.json") + assets.Read("configs/game/game_levels_order.json");
        for (const char* file : {"level.json", "stamp.svg", "target.svg"}) {
            texts += assets.Read(fmt::format("levels/{}/{}", folder, file));
        }
        return texts;
    };
    for (const std::string& folder : Gameplay::LevelFiles::LoadCatalog()) {
        SCOPED_TRACE(folder);
        const std::string before = filesOf(folder);
        Click("level " + folder);
        Click("Final");
        Click("Save");
        EXPECT_THAT(Message(),
                    HasSubstr(fmt::format("Saved in {}. ", (assets.Path() / "levels" / folder).string())))
            << "the folder that was written";
        EXPECT_TRUE(filesOf(folder) == before);
        // The coverage is measured for Stretch levels only; a Cut level is held just to being
        // saved unchanged.
        if (Edited().gameMode == Gameplay::GameMode::Stretch) {
            EXPECT_GT(Baking::TargetCoverage(Sponge(), Edited()), 0.97f);
        }
    }
}

using GlEditorScreenshot = LevelEditorTest;

TEST_F(GlEditorScreenshot, IsNamedAfterLevelAndViewAndIsClearOnRequest) {
    const auto take = [&] {
        Click("Take screenshot");
        // The name contains both the level and the view. Both shots are read from the same path,
        // so the second has to replace the first.
        return Engine::Bitmap::Decode(data.Read("screenshots/Level [bow] Final.png"));
    };
    Click("level bow");
    Click("Final");
    Click("Scene");
    Click("Transparent background");
    const Engine::Bitmap clear = take();
    ASSERT_EQ(clear.size, Engine::IVec2(1024));
    // The pixel lies near the corner, beside the sponge, where only the background can show: its
    // alpha is 0 when clear and 255 otherwise.
    EXPECT_EQ(clear.At(5, 5).a, 0);
    const Engine::Bitmap::Pixel band = clear.At(512, 512);
    EXPECT_GT(band.b, band.r) << "the plum band lies over the pink foam";

    // The same button switches the transparency off again.
    Click("Transparent background");
    EXPECT_EQ(take().At(5, 5).a, 255);
}

} // namespace

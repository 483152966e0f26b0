/*
 * Works the editor's config and save tools as a user would, with clicks, typing and the clipboard,
 * and then looks at the message or at the files in the asset and data folders. Each test changes a
 * file through the tools, or behind their back, and checks which content survives.
 */
#include "support/editor_test.hpp"
#include "game/collections/resources/collections_resources.hpp"

#include <nlohmann/json.hpp>

using namespace GuiUser;
using Engine::Json;
using testing::HasSubstr;

namespace {

using EditorToolsTest = EditorTest;

TEST_F(EditorToolsTest, APasteIsSavedToItsAssetUnlessItWouldBreakTheGame) {
    const auto paste = [&](const std::string& text) {
        host.SetClipboard(text);
        Click("paste game_levels_order");
        Click("Replace it");
        return Json::parse(assets.Read("configs/game/game_levels_order.json"));
    };
    Click("Configs");
    // The order matters: the first text is valid and gets saved, and the broken, the empty and the
    // wrongly shaped one after it must leave that order in place.
    for (const char* text : {"[3, 1, 2]", "[4,", "[]", R"({"a": 1})"}) {
        EXPECT_EQ(paste(text), Json({3, 1, 2})) << text;
    }
    Click("copy game_levels_order");
    EXPECT_EQ(host.Clipboard(), "[3,1,2]");
}

TEST_F(EditorToolsTest, ARepeatedCardIdIsNamed) {
    const char* asset = Collections::Data::CollectionsResources::Asset;
    Click("Configs");
    Click("Check the ids");
    // The shipped cards have to pass first; otherwise the complaint below could come from them and
    // not from the id that is copied here.
    EXPECT_THAT(Message(), HasSubstr("have ids of their own"));

    Json json = Json::parse(assets.Read(asset));
    json["cards"][1]["id"] = json["cards"][0]["id"];
    assets.Write(asset, json.dump());
    Click("Check the ids");
    EXPECT_THAT(Message(),
                HasSubstr(json["cards"][0]["id"].get<std::string>() + "\", which is empty or repeated"));
}

TEST_F(EditorToolsTest, ThePlayersSaveIsReplacedOnlyByJsonAndNeverBehindTheGamesBack) {
    data.Write("save.json", "{}");
    Click("Save file");
    Type("Save text", "{broken");
    Click("Write");
    EXPECT_EQ(data.Read("save.json"), "{}");

    Type("Save text", R"({"a": 1})");
    // The file changes after the text was typed, so `Write` may not replace it until the question
    // is answered.
    data.Write("save.json", R"({"newer": 1})");
    Click("Write");
    EXPECT_THAT(data.Read("save.json"), HasSubstr("newer"));
    Click("Replace it");
    EXPECT_EQ(Json::parse(data.Read("save.json")), Json({{"a", 1}}));

    Click("Delete");
    Click("Delete it");
    EXPECT_FALSE(exists(data.Path() / "save.json"));
}

TEST_F(EditorToolsTest, ThePasswordChangesOnlyOnceItIsUnlocked) {
    const auto password = [&] {
        return Json::parse(assets.Read("ExQiv/Configs/PersistenceConfig.json"))["password"];
    };
    const Json shipped = password();
    Click("Save file");
    // The same typing is tried before and after unlocking, so that only the lock can explain the
    // difference.
    Type("Password", "other");
    EXPECT_EQ(password(), shipped);
    Click("Unlock");
    Type("Password", "other");
    EXPECT_EQ(password(), "other");
}

} // namespace

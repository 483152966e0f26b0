/*
 * Writes a level folder into a temporary assets directory and checks how it is loaded, saved and
 * listed. The fixture places the level and its picture, points the settings at the directory and
 * then calls Restart, so each test begins with the same level, "bow". Mistaken fields and refused
 * saves have to end in a FatalError.
 */
#include "support/app_test.hpp"
#include "game/level/level_files.hpp"
#include "engine/core/fatal_error.hpp"

namespace {

namespace LevelFiles = Gameplay::LevelFiles;

// Save has to reproduce this text byte for byte, so spacing, field order and number format matter
// as much as the values.
const std::string FullLevel = R"({
  "title": "A \"bow\"",
  "mode": "cut",
  "shape": "House270",
  "squeeze": 0.65,
  "foam": {"color": "#FF7BAC", "gloss": 0.5, "pores": 0.7, "creases": 2},
  "rubber": {"dark": "#4F2FA3", "light": "#A584F5", "gloss": 0.1, "opacity": 0.9},
  "shadow": "#10203040",
  "hint_line": "#000000",
  "stamp_shadow": 35,
  "bands_count": 7,
  "bands": [
    {"from": [0, -4.2], "to": [0.1, 4.2]},
    {"from": [2.9, -4.2], "to": [2.9, 4.25], "cut": true}
  ]
}
)";

class LevelFilesTest : public AppTest {
protected:
    LevelFilesTest() {
        assets.Write("levels/bow/level.json", FullLevel);
        assets.Write("levels/bow/stamp.svg", "<svg/>");
        settings.assetsFolder = assets.Path();
        Restart();
    }

    TemporaryFolder assets;
};

TEST_F(LevelFilesTest, LevelIsReadAndSavedUnderAnotherNameByteForByte) {
    const Level::Parameters level = LevelFiles::Load("bow");
    // One of the two bands carries "cut", so the count is 1, neither 2 nor the 7 of bands_count.
    EXPECT_EQ(level.TargetBandsCount(), 1);
    // The file gives two coordinates per end; the height 0.999 comes from loading, and this node
    // starts at the band's "to" end.
    EXPECT_EQ(level.nodesPairs.at(1).Second(),
              (Gameplay::Node{1, 2, {2.9f, 0.999f, 4.25f}, {2.9f, 0.999f, -4.2f}}));
    EXPECT_EQ(level.target, "");

    LevelFiles::Save("copy", level);
    EXPECT_EQ(assets.Read("levels/copy/level.json"), FullLevel);
    EXPECT_EQ(assets.Read("levels/copy/stamp.svg"), "<svg/>");
    EXPECT_THAT(LevelFiles::Folders(), testing::ElementsAre("bow", "copy"));
}

TEST_F(LevelFilesTest, MistakeIsReportedWithFileAndField) {
    for (const auto& [right, wrong, field] :
         std::vector<std::array<std::string, 3>>{{"House270", "Hut", "shape"},
                                                 {"0.65", "6.5", "squeeze"},
                                                 {"\"cut\": true", "\"cutt\": true", "cutt"},
                                                 {"[0.1, 4.2]", "[0.1]", "to"}}) {
        // A text that is no longer found makes replace throw std::out_of_range, so a changed
        // FullLevel can't quietly skip a case.
        assets.Write("levels/bow/level.json",
                     std::string(FullLevel).replace(FullLevel.find(right), right.size(), wrong));
        EXPECT_THAT([] { LevelFiles::Load("bow"); }, testing::ThrowsMessage<Engine::FatalError>(
                                                         testing::ContainsRegex("bow/level.json.*" + field)));
    }
}

TEST_F(LevelFilesTest, RefusedSaveChangesNothing) {
    Level::Parameters level = LevelFiles::Load("bow");
    EXPECT_THROW(LevelFiles::Save("../bow", level), Engine::FatalError);
    // JSON has no number for NaN, so the save must be refused before the existing file is touched.
    level.squeezeFactor = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(LevelFiles::Save("bow", level), Engine::FatalError);
    EXPECT_EQ(assets.Read("levels/bow/level.json"), FullLevel);
}

} // namespace

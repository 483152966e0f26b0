/*
 * Checks the shipped remote settings from two sides: each key is listed in the document, and the
 * game can be played when all of them hold nonsense. Both tests take the keys from the loaded
 * defaults, so a new key is covered at once.
 */
#include "support/game_playtest.hpp"
#include "framework/parameterization/configs.hpp"
#include "engine/assets/resources.hpp"

#include <fstream>

namespace {

class RemoteConfigurationPlaytest : public GamePlaytest {
protected:
    std::vector<std::string> ShippedKeys() {
        // The game has to run before its defaults can be asked for.
        Run("settle");
        std::vector<std::string> keys;
        for (const auto& [key, value] : Configs::Default().All()) {
            keys.push_back(key);
        }
        return keys;
    }
};

TEST_F(RemoteConfigurationPlaytest, EveryShippedKeyHasItsRowInTheDocument) {
    std::ostringstream document;
    document << std::ifstream(Engine::Resources::FindShippedAssets().parent_path() /
                              "docs/remote-configuration.md")
                    .rdbuf();
    for (const std::string& key : ShippedKeys()) {
        // The line break in front ties the key to the first cell of a row, so a mention elsewhere
        // is not enough.
        EXPECT_NE(document.str().find("\n| `" + key + "` |"), std::string::npos) << key;
    }
}

TEST_F(RemoteConfigurationPlaytest, TheGameCanBePlayedWhenNoValueFitsItsType) {
    for (const std::string& key : ShippedKeys()) {
        remote[key] = "{nonsense";
    }
    // Collecting the keys has started a game; only a new one reads the broken values from its
    // start.
    Kill();
    Run("lose\nwin\npause\nwait 60\nresume\nsettle");
    EXPECT_EQ(SavedLevelIndex(), 1);
}

} // namespace

/*
 * Builds the starting points that the soak trials share: a remote document with the features
 * turned up, an advanced save, and an emptied folder. The helpers run the game themselves and
 * replace its files, so a trial calls them before it sets up its own state.
 */
#include "playtests/soak/soak_playtest.hpp"

#include "framework/parameterization/configs.hpp"
#include "framework/parameterization/default_config_value.hpp"
#include "engine/assets/resources.hpp"

namespace {

/// The running game's defaults, as a remote document would hold them.
Json RemoteDefaults() {
    Json document = Json::object();
    for (const auto& [key, value] : Configs::Default().All()) {
        const std::string text =
            dynamic_cast<const ExQiv::Parameterization::DefaultConfigValue&>(*value).AsServed().text;
        // Text that parses as JSON is stored as that value, so 12 becomes a number. Plain words,
        // and strings in quotes, stay exactly as served.
        const Json parsed = Json::parse(text, nullptr, false);
        document[key] = parsed.is_discarded() || parsed.is_string() ? Json(text) : parsed;
    }
    return document;
}

} // namespace

std::vector<Shard> Shard::All(bool isLong, int count) {
    std::vector<Shard> shards;
    for (int index = 0; index < count; ++index) {
        shards.push_back({isLong, index, count});
    }
    return shards;
}

std::vector<int> SoakPlaytest::ShareOf(int count) {
    std::vector<int> share;
    // Steps by the number of shards, so no two overlap: shard 1 of 8 takes 1, 9, 17 and so on.
    for (int number = GetParam().index; number < count; number += GetParam().count) {
        share.push_back(number);
    }
    return share;
}

Json SoakPlaytest::EverythingOn() {
    // The defaults are read from a running game, so it has to be started first. StartOverWith then
    // wipes what that run saved.
    Run("until accept");
    Json document = RemoteDefaults();
    StartOverWith();
    const std::filesystem::path root = Engine::Resources::FindShippedAssets().parent_path();
    document.merge_patch(
        Engine::JsonReader::FromFile(root / "tests/playtests/soak/everything_on.json").Value());
    return document;
}

SoakPlaytest::Files SoakPlaytest::PlayFarAhead() {
    remote = EverythingOn();
    Run(fmt::format("play 3\nlose\nlose\nmonkey 1 {}\nplay 2", ByForm(20, 120)));
    Close();
    return {{"save.json", data.Read("save.json")}, {"prefs.json", data.Read("prefs.json")}};
}

void SoakPlaytest::StartOverWith(const Files& files) {
    // The game must be gone before its folder is emptied, or it could write there again.
    Kill();
    std::filesystem::remove_all(data.Path());
    for (const auto& [name, text] : files) {
        data.Write(name, text);
    }
}

void SoakPlaytest::ExpectToAdvance() {
    Run("settle");
    const int before = Save().value("/game_data/current_level"_json_pointer, 0);
    Run("win");
    EXPECT_GT(SavedLevelIndex(), before);
}

/*
 * Playtests that drive the game with text scripts through Run and check which events it sends to
 * its services. Settings go into `remote` before the first Run. Afterwards the events are turned
 * into lines of text: NewLines takes the unread ones of the three services, Sent takes one name
 * within the current run. ExpectLines compares such lines with expected ones, in which
 * placeholders stand for values that vary and level names in braces stand for level IDs. Tests
 * that span a `kill` read only the events of the run that the next command starts.
 */
#include "support/game_playtest.hpp"
#include "support/sent_events.hpp"
#include "engine/assets/resources.hpp"

#include <fstream>
#include <regex>

namespace {

using SentEvents::Column;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// Replaces every match and leaves text without a match as it is. `with` is a regex format, in
// which `$&` stands for the match.
std::string Replaced(const std::string& text, const std::string& pattern, const std::string& with) {
    return std::regex_replace(text, std::regex(pattern), with);
}

/// `name key=value ...`, with the values in JSON, so that their order and their types show.
std::string LineOf(const std::string& name, const Json& parameters) {
    std::string line = name;
    for (const auto& [key, value] : parameters.items()) {
        // dump() keeps the quotes around texts, so the number 7 gives `time=7` and the text gives
        // `time="7"`. The empty name that Sent passes leaves a leading space.
        line += " " + key + "=" + value.dump();
    }
    return line;
}

/// The local clients note their own start among the events.
bool IsClientStart(const Json& event) {
    return event.at("name") == "start" || event.at("name") == "activate_app";
}

// Tells whether the whole line matches an expected one, in which `<int>`, `<float>` and `<text>`
// stand for any value of that type.
bool Fits(const std::string& line, const std::string& expected) {
    // The escaping must come first, because the patterns put in below bring backslashes of their
    // own. `1.5` becomes `1\.5`, so the dot matches nothing but a dot.
    std::string pattern = Replaced(expected, R"([\\.])", R"(\$&)");
    pattern = Replaced(pattern, "<int>", R"(\d+)");
    // A float needs a point or an exponent: 0.5, 12.0 and 1e-05 fit, but a plain 7 does not. In
    // turn `<int>` rejects 7.0, as the match covers the whole line. Neither takes a minus sign in
    // front.
    pattern = Replaced(pattern, "<float>", R"(\d+[.e][\de-]+)");
    pattern = Replaced(pattern, "<text>", R"("[^"]*")");
    return std::regex_match(line, std::regex(pattern));
}

class AnalyticsPlaytest : public GamePlaytest {
protected:
    AnalyticsPlaytest() {
        PlayUndisturbed();
        // `_levels` is declared in this class, so it is already built when the constructor's body
        // runs.
        UseLevels(_levels);
        // Without attribution there is no banner. Its revenue, and the ads on the table, come by the clock.
        services["media_source"] = nullptr;
        remote["exqiv_core_gadsme_global_config"] = {{"Active", false}};
    }

    // Merges by top-level key. A key given here replaces its whole former value, nested objects
    // included, so a config has to be passed in one piece. Malformed JSON throws.
    void Configure(const char* values) { remote.update(Json::parse(values)); }

    /// What the three services have been sent in this run since the last call.
    Lines NewLines() {
        Lines lines;
        const std::vector<Json> events = AllEvents();
        // The exchange stores the new total and yields the old one as the start: with 5 events
        // seen and 8 present, the last three are read. The old total must not exceed the list, so
        // this counts on a list that only grows between two calls. `events` is a named variable
        // because the span only points into it.
        for (const Json& event : std::span(events).subspan(std::exchange(_seen, events.size()))) {
            const std::string service = event.at("service");
            const std::string line = LineOf(event.at("name"), event.at("params"));
            // Analytics lines stay bare, while the other two services get a prefix with `: `, by
            // which PlayAndCompare tells them apart. Events of any further service are dropped.
            if (service == "analytics") {
                lines.push_back(line);
            } else if ((service == "attribution" || service == "social") && !IsClientStart(event)) {
                lines.push_back(service + ": " + line);
            }
        }
        return lines;
    }

    /// This run's events of one name, without the name and the global parameters.
    Lines Sent(const std::string& name) const {
        Lines lines;
        for (const Json& parameters : Events(name)) {
            // The pattern has two halves: the leading space that the empty name leaves, and
            // everything from ` playtime=` to the end. ` a=1 playtime=3 b=2` becomes `a=1`, so
            // parameters are only kept if they stand before playtime.
            lines.push_back(Replaced(LineOf("", parameters), "^ | playtime=.*", ""));
        }
        return lines;
    }

    // Compares all lines as one text, so that a failure shows them in context. Lines that are
    // missing or too many fail as well, and an empty expectation demands that nothing was sent.
    void ExpectLines(Lines lines, const Lines& expected) {
        Lines wanted;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            wanted.push_back(WithLevelIds(expected[i]));
            // A line that fits is overwritten with its expected form, so placeholders don't show
            // up as differences. `x time=7` against `x time=<int>` reads the same on both sides
            // afterwards, and a line that doesn't fit keeps its real values for the message.
            if (i < lines.size() && Fits(lines[i], wanted[i])) {
                lines[i] = wanted[i];
            }
        }
        EXPECT_EQ(fmt::to_string(fmt::join(lines, "\n")), fmt::to_string(fmt::join(wanted, "\n")));
    }

    /// Plays a file in the form that first_session.txt explains.
    void PlayAndCompare(const std::string& name) {
        std::ifstream file(Engine::Resources::FindShippedAssets().parent_path() / "tests/playtests" / name);
        // A failed assertion leaves only this method; the test that called it goes on.
        ASSERT_TRUE(file.is_open());
        Game();
        Lines expected;
        std::string globals;
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with('>')) {
                // The lines expected so far belong to the previous command, so they are checked
                // before the next one runs. In the file, events therefore stand below the command
                // that causes them. The exchange empties the list for the new command.
                ExpectLines(NewLines(), std::exchange(expected, {}));
                // Skips the sign and the space after it, so a command line needs at least these
                // two characters.
                Run(line.substr(2));
            } else if (line.starts_with('+')) {
                // Holds for the event lines that follow, until the next `+` line. The space after
                // the sign is kept and separates the globals from the event's own parameters.
                globals = line.substr(1);
            } else if (!line.empty() && !line.starts_with('#')) {
                // A line with `: ` in it is taken for one of the prefixed services, which get no
                // global parameters.
                expected.push_back(line.find(": ") == line.npos ? line + globals : line);
            }
        }
        // No command follows the last events, so they are checked here.
        ExpectLines(NewLines(), expected);
    }

    /// Stops in the frame in which the run's `count`th level start is reported.
    void StepToLevelStart(std::size_t count) {
        // Gives up silently after 3600 steps, which leaves it to the caller's checks to notice. If
        // enough starts have been reported already, it doesn't step at all.
        for (int frame = 0; frame < 3600 && Events("level_start").size() < count; ++frame) {
            Game().session.Step();
        }
    }

private:
    // Puts the level's ID in place of its name in braces. Position i in `_levels` must match
    // position i in `game_levels_order`; a shorter order throws. The ID comes as a bare JSON
    // value, so an expected line writes its own quotes where the event sends the ID as text.
    std::string WithLevelIds(std::string text) const {
        for (std::size_t i = 0; i < _levels.size(); ++i) {
            text = Replaced(text, "\\{" + _levels[i] + "\\}", remote.at("game_levels_order").at(i).dump());
        }
        return text;
    }

    /// Not in the catalog's order, so that a level's number and its ID can't be mixed up unnoticed.
    const Lines _levels{"sweet", "fish", "bow", "ladybird"};
    // How many events NewLines has already gone through, including those that it left out.
    std::size_t _seen = 0;
};

TEST_F(AnalyticsPlaytest, AFirstSessionIsReportedEventForEvent) {
    Configure(R"({
        "exqiv_core_ab_group": "\"b\"",
        "game_tutorial_config": {"interactableLevels": [1, 3], "schemeLevels": []},
        "game_hint_config": {"unlockLevel": 2, "freeStarterPack": 2, "rewardedHintStrikeIsEnabled": true,
                             "automaticRewardedHintIsEnabled": true, "rewardedStrikes": 3,
                             "hintTutorialConfig": {"enabled": true}},
        "game_auto_skip_config": {"enabled": false},
        "game_skip_button_config": {"enabled": true, "skipAfterLosesCount": 2},
        "game_background_skins_order": [{"skinName": "Cozy", "levelsToUnlock": 3},
                                        {"skinName": "Market", "levelsToUnlock": 9}],
        "game_free_skin_level": 3,
        "game_collections_config": {"collections_levels_to_open": 4, "collections_levels_progression": 2,
                                    "collections_intro_is_enabled": true}
    })");
    PlayAndCompare("first_session.txt");

    const std::vector<Json> playtimes = Column(Events("level_start"), "playtime");
    // Looks for a start whose playtime is not above that of the start before it. Finding none
    // means that playtime strictly grows; two equal values would fail.
    EXPECT_EQ(std::ranges::adjacent_find(playtimes, std::greater_equal()), playtimes.end());
}

TEST_F(AnalyticsPlaytest, ALevelLeftInTheBackgroundIsReportedOnceAtTheNextStart) {
    Configure(R"({"game_hint_config": {"unlockLevel": 1, "freeStarterPack": 1}})");
    Run("settle\nspoil");
    // The spoiled first try is followed by a second start, which is why the report below has
    // try_number=2.
    StepToLevelStart(2);
    // The waits before the pause add up to 6.5, and the 30 spent in the background don't show in
    // the reported time=7. The hint and the undo give hint_use=1 and cancel_count=1.
    Run("wait 1\ntap hint\nwait 1\ndrag -4 0 4 0\nwait 1\ntap undo\nwait 3.5\npause\nwait 30\nkill");

    // The first run was killed and could not report the level itself, so the event is looked for
    // among those of the new run.
    Run("settle");
    ExpectLines(Sent("level_finish"),
                {R"(level_number=1 level_name="{sweet}" level_type="normal" level_mode="put_band" )"
                 R"(result="leave" time=7 hint_use=1 theme="basic" cancel_count=1 try_number=2 get_card=0)"});
    EXPECT_THAT(Sent("technical"), Contains(R"(step_name="15_game_loaded" first_start=0)"));
    EXPECT_THAT(Sent("theme_unlock"), IsEmpty());

    // Another start must stay silent, or the same level would be counted as left twice.
    Run("kill");
    Run("settle");
    EXPECT_THAT(Sent("level_finish"), IsEmpty());
}

TEST_F(AnalyticsPlaytest, OnlyALevelWithoutAResultIsReportedAsLeft) {
    // Killed in the background during a win's celebration, during a loss's, and in the middle of play.
    const std::vector<std::pair<std::string, bool>> absences{
        {"solve\nwait 1", false}, {"spoil\nwait 0.3", false}, {"wait 1", true}};
    for (const auto& [moves, isLeft] : absences) {
        Run("settle\n" + moves + "\npause\nkill");
        Run("settle");
        // The flag serves as the vector's length: true gives one "leave", false an empty list.
        // Results that were sent before the kill belong to the earlier run and don't appear here.
        EXPECT_EQ(Column(Events("level_finish"), "result"), std::vector<Json>(isLeft, "leave")) << moves;
        Kill();
    }
}

TEST_F(AnalyticsPlaytest, ALevelThatWasResumedIsNotReportedAsLeft) {
    // A pause followed by a kill would count as leaving, as the test above shows; the resume in
    // between has to take that back.
    Run("settle\npause\nresume\nkill");
    Run("settle");
    EXPECT_THAT(Sent("level_finish"), IsEmpty());
}

TEST_F(AnalyticsPlaytest, TriesAndTutorialStepsAreCountedAcrossRuns) {
    Configure(R"({"game_tutorial_config": {"schemeLevels": [2]}})");
    Run("lose\nkill");
    Run("win\nkill");
    // The loss was reported in the first run, so this run holds a single finish, with the second
    // try.
    EXPECT_THAT(Column(Events("level_finish"), "try_number"), ElementsAre(2));
    Run("win");
    // The level after the won one starts counting at 1 again. It is the second level, `fish`, for
    // which the scheme tutorial is configured.
    EXPECT_THAT(Column(Events("level_finish"), "try_number"), ElementsAre(1));
    ExpectLines(Sent("tutorial"), {R"(step_name="02_levelnumber2_levelid{fish}_stage0")"});
}

TEST_F(AnalyticsPlaytest, SkipOffersTellWhatWasTakenAndWhatWasTurnedDown) {
    Configure(R"({
        "game_skip_button_config": {"enabled": false},
        "game_skip_window_config": {"enabled": true, "skipAfterLosesCount": 1, "nextSkipAfterLosesCount": 1},
        "game_auto_skip_config": {"enabled": true, "skipAfterLosesCount": 2, "progressionEnabled": true,
                                  "rewardedSkipBeforeFreeSkipOnly": 1}
    })");
    // Loses the level, waits for the offer's button and takes the offer.
    const std::string acceptOffer = "spoil\nuntil accept\nwait 1\ntap accept\n";
    // The window is closed, and the next loss brings the one free automatic skip.
    Run("lose\nlose");
    // The window is taken.
    Run(acceptOffer + "settle");
    // The automatic offer costs a video now: it is closed, its video is closed early, and it is paid.
    Run("lose\nlose\n" + acceptOffer + "until open_ad\ntap close\nsettle\n" + acceptOffer + "settle");

    Lines skips;
    for (Json& skip : Events("skip_level")) {
        // Each offer becomes one short line, so a failure shows the whole sequence at once.
        skips.push_back(fmt::format("{} {} {} {}", int(skip["try_number"]), std::string(skip["action"]),
                                    std::string(skip["skip_type"]), std::string(skip["reason"])));
    }
    // The number is one more than the losses on that level. The first level ends after two losses
    // (2, 3), the second after one (2) and the third after four (2 to 5).
    EXPECT_THAT(skips, ElementsAre("2 close window free", "3 use auto free", "2 use window free",
                                   "2 close window free", "3 close auto ads_reward",
                                   "4 close auto ads_reward", "5 use auto ads_reward"));
}

TEST_F(AnalyticsPlaytest, VideosForASingleHintAndForAShopThemeAreReported) {
    Configure(R"({"game_hint_config": {"unlockLevel": 1},
                  "game_background_skins_order": [{"skinName": "Poolside", "levelsToUnlock": 1},
                                                  {"skinName": "Cozy", "levelsToUnlock": 9}]})");
    // The theme's offer is closed on the way, so the theme is still locked when it is tapped in
    // the shop.
    Run("settle\ntap hint\nsettle\nplay 4\ntap shop\nwait 1\ntap poolside\nsettle");
    EXPECT_THAT(Column(Events("hint_use"), "hint_name"), ElementsAre("unstackable_hint"));
    EXPECT_THAT(Sent("pop_up"),
                ElementsAre(R"(pop_up_id="theme_offer" show_reason="theme_unlock" result="close")"));
    EXPECT_THAT(Sent("theme_unlock"), ElementsAre(R"(unlock_type="first_skin" theme="basic")",
                                                  R"(unlock_type="shop" theme="poolside")"));
}

TEST_F(AnalyticsPlaytest, ACollectionsLastCardIsReportedWithTheLevelThatWonIt) {
    Configure(R"({"game_collections_config": {"collections_levels_progression": 1}})");
    // The names and the number of cards come from the shipped album, so the expectations follow
    // its content.
    const Json album =
        Engine::JsonReader::FromFile(Engine::Resources::FindShippedAssets() / "collections/collections.json")
            .Value();
    const Json& first = album.at("collections").at(0);
    const std::string name = first.at("id");
    const Lines cards = first.at("cards");
    // The player has all but the second card.
    Json owned = {{"collection_id", name}};
    for (const std::string& card : cards) {
        if (card != cards[1]) {
            // The first push_back turns the missing entry into an array.
            owned["achieved_cards_list"].push_back({{"card_id", card}});
        }
    }
    // The save has to be in place before the first Run starts the game.
    data.Write("save.json", Json{{"collections_data", {{"collections_list", Json::array({owned})}}}}.dump());

    Run("solve\nuntil accept\nwait 2\ntap accept\nwait 2\ntap card_" + cards[1]);
    // The level's placeholder stays out of fmt::format, which would read its braces as a field;
    // ExpectLines fills it in later. The leading space joins the values to the action.
    const std::string values =
        R"( level_number=1 level_name={sweet} )" +
        fmt::format(R"(collection_name="{}" card_name="{}" count="{}" card_number="2")", name, cards[1],
                    cards.size());
    ExpectLines(Sent("collection"),
                {R"(action="get_card")" + values, R"(action="collection_completed")" + values,
                 R"(action="card_clicked")" + values});
}

} // namespace

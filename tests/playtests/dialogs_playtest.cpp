/*
 * Plays the consent, settings and rating dialogs through scripted taps and checks what they save,
 * report and block. Scripts go through Run, reports come back through Events and Values, and the
 * saved state through Save. Kill ends a session, so what holds after it and another Run has
 * survived a restart. Remote settings and save files are changed before the Run that should see
 * them, because the game reads them as it plays.
 */
#include "support/game_playtest.hpp"
#include "game/bands/band_controller.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "framework/consents/user_consents.hpp"
#include "services/consent/user_consent_manager.hpp"
#include "engine/assets/resources.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/text/localization.hpp"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A rumble may be recorded with both strengths at zero, which counts as no vibration. Strengths of
// 0 and 0.2 are felt, 0 and 0 are not.
const auto IsFelt = testing::Truly([](const auto& rumble) { return rumble.low + rumble.high > 0; });

class DialogsPlaytest : public GamePlaytest {
protected:
    DialogsPlaytest() {
        PlayUndisturbed();
        UseLevels({"fish", "sweet"});
    }

    // Copies the shipped rules and changes one field, so the prompt comes early while the other
    // conditions stay as players have them.
    void AskForRatingAfterOneWin() {
        Json rules =
            Engine::JsonReader::FromFile(Engine::Resources::FindShippedAssets() / "configs/rate_us.json")
                .Value();
        rules["show_first_unlock_levels_finish_count"] = 1;
        remote["exqiv_core_rate_us_parameters"] = rules;
    }

    // Gives one value per event in the order of Events, so ElementsAre on the result checks the
    // number and order of reports as well as their content.
    std::vector<Json> Values(const std::string& parameter, const std::string& event,
                             const std::string& service = "analytics") const {
        std::vector<Json> values;
        for (const Json& parameters : Events(event, service)) {
            values.push_back(parameters[parameter]);
        }
        return values;
    }

    /// Drags from points all over the screen that are not on a button.
    void ExpectNoTouchReachesTheLevel() {
        Run("wait 1");
        // Counts first touches as well as releases, so a drag that gets through is noticed at
        // either end.
        int releases = 0;
        // Declared after the counter and so destroyed before it, because the handlers hold a
        // reference to that local.
        const Engine::Scope watching;
        Gameplay::GameplayController::OnFirstTouch().Subscribe(watching, [&] { ++releases; });
        Gameplay::GameplayController::OnButtonUp().Subscribe(watching, [&] { ++releases; });
        const Vec2 screen(Game().session.Host().ScreenSize());
        const std::vector<Engine::Widget> widgets = Playtest::Finger::Widgets();
        // Makes 8 columns from 0.01 to 0.99 and 15 rows from 0.15 to 0.99 of the screen, 120
        // points in all.
        for (float x = 0.01f; x < 1; x += 0.14f) {
            for (float y = 0.15f; y < 1; y += 0.06f) {
                const Vec2 from = screen * Vec2(x, y);
                EXPECT_TRUE(Playtest::Finger::IsCovered(from));
                // Points on a widget must be covered too, but dragging from them could press it
                // and change the dialog under test.
                if (std::ranges::none_of(widgets,
                                         [&](const auto& widget) { return widget.area.Contains(from); })) {
                    // The drag ends at the point mirrored through the centre: from (0.01, 0.15) it
                    // goes to (0.99, 0.85), a long way across the level.
                    Game().finger.Drag(from, screen - from);
                }
            }
        }
        EXPECT_EQ(releases, 0);
        EXPECT_THAT(Gameplay::BandController::Instance().PreviousBands(), IsEmpty());
    }
};

TEST_F(DialogsPlaytest, TheConsentWindowHasItsOwnLanguageOnlyWhileItIsOpen) {
    Run("settle");
    UCM::UserConsentManager::Instance().ShowGdpr(true, "de");
    // Read with no step in between, so the language has to change within the call that shows the
    // window.
    EXPECT_EQ(Engine::Localization::Language(), "de");
    Run("wait 1\ntap accept");
    EXPECT_EQ(Engine::Localization::Language(), "en");
}

// Every pass takes two sessions: one gives the answer, the next finds it remembered. The
// notification permission must wait for the answer, even through ten idle seconds, and is then
// requested once.
TEST_F(DialogsPlaytest, EitherAnswerToConsentStartsTheGameAndIsNotAskedAgain) {
    for (const bool accepts : {true, false}) {
        Run("until accept\nwait 10");
        EXPECT_THAT(Events("request_permission", "notifications"), IsEmpty());
        Run(accepts ? "tap accept" : "tap close");
        Run("until settings");
        EXPECT_EQ(Events("request_permission", "notifications").size(), 1u);

        Kill();
        Run("until settings");
        EXPECT_EQ(UserConsents::HasUserConsent(), accepts);
        // Only an acceptance leaves this key, so its absence after a refusal does not mean that
        // the question is still open.
        EXPECT_EQ(Engine::Preferences::HasKey("cons"), accepts);
        Run("settle\ntap settings\nwait 1");
        EXPECT_EQ(CanTap("cmp"), accepts);

        // Forgets the answer before the restart, so that the second pass is asked again and can
        // refuse.
        UserConsents::RemoveGDPRConsent();
        Kill();
    }
}

TEST_F(DialogsPlaytest, TheSettingsReopenBothConsentScreens) {
    Run("settle\ntap settings\nwait 1\ntap gdpr");
    ExpectNoTouchReachesTheLevel();
    // The settings stay open under the consent window, but their buttons must be out of reach.
    EXPECT_FALSE(CanTap("sound"));
    Run("tap close\nwait 1");
    EXPECT_FALSE(UserConsents::HasUserConsent());

    // Both purposes are switched on but the window is closed instead of accepted, so consent must
    // stay refused.
    Run("tap cmp\nwait 1\ntap ad_id\ntap ad_partners\ntap close\nwait 1");
    EXPECT_FALSE(UserConsents::HasUserConsent()) << "The choices were not saved.";
    Run("tap cmp\nwait 1\ntap ad_id\ntap accept\nwait 1");
    EXPECT_FALSE(UserConsents::HasUserConsent()) << "One purpose is still refused.";
    // Only the partners are tapped here, because the accept before this kept the first purpose.
    // Tapping it again would switch it off.
    Run("tap cmp\nwait 1\ntap ad_partners\ntap accept\nwait 1");
    EXPECT_TRUE(UserConsents::HasUserConsent());

    Run("tap privacy_policy\ntap terms_of_use\ntap close\nwin");
    EXPECT_THAT(Values("url", "open", "browser"), ElementsAre("https://www.example.com/policy#privacy",
                                                              "https://www.example.com/policy#terms"));
    // Opening the choices three times gives three reports, while the taps made inside that window
    // add none to this list.
    EXPECT_THAT(Values("action", "settings"), ElementsAre("gdpr_clicked", "cmp_clicked", "cmp_clicked",
                                                          "cmp_clicked", "privacy_clicked", "terms_clicked"));
}

TEST_F(DialogsPlaytest, SoundAndVibrationStayOffAfterARestart) {
    Run("settle\ntap settings");
    ExpectNoTouchReachesTheLevel();
    Run("tap sound\ntap vibration");
    EXPECT_THAT(Values("action", "settings"), ElementsAre("sound_False", "vibration_False"));

    Kill();
    // The host has to be able to rumble, or the silence checked below would say nothing about the
    // setting.
    Game().session.Host().canRumble = true;
    Run("win");
    EXPECT_THAT(Game().session.Host().sounds, IsEmpty());
    EXPECT_THAT(Game().session.Host().rumbles, testing::Each(testing::Not(IsFelt)));

    Run("tap settings\nwait 1\ntap sound\ntap vibration\ntap close\nwin");
    // Holds only the two new actions, so the reports made before Kill are no longer in the list.
    EXPECT_THAT(Values("action", "settings"), ElementsAre("sound_True", "vibration_True"));
    // The list was empty earlier in this same session, so these sounds were played after the
    // switch was turned back on.
    EXPECT_THAT(Game().session.Host().sounds, testing::Not(IsEmpty()));
    EXPECT_THAT(Game().session.Host().rumbles, testing::Contains(IsFelt));
}

TEST_F(DialogsPlaytest, EachAnswerToTheRatingIsReportedAndOnlyFiveStarsReachTheStore) {
    AskForRatingAfterOneWin();
    // The key is the result to be reported. Closing gives 0 even with five stars chosen, and a
    // later star replaces an earlier one, so 5 and then 4 gives 4.
    const std::map<int, std::string> tapsByResult = {
        {0, "tap star_5\ntap close"},
        {4, "tap star_5\ntap star_4\ntap accept"},
        {5, "tap star_5\ntap accept"},
    };
    for (const auto& [result, taps] : tapsByResult) {
        // Clears the rating kept from the pass before, which could otherwise hold the prompt back.
        data.Write("save.json", "{}");
        Run("solve\nuntil star_1\nwait 8");
        ExpectNoTouchReachesTheLevel();
        // There is nothing to send until a star has been chosen.
        EXPECT_FALSE(CanTap("accept"));
        Run(taps + "\nwin");

        EXPECT_THAT(Values("rate_result", "rate_us"), ElementsAre(result));
        EXPECT_THAT(Values("show_reason", "rate_us"), ElementsAre("show_level"));
        EXPECT_EQ(Events("launch_review", "store").size(), result == 5 ? 1u : 0u);
        // Four stars count as rated without a visit to the store; closing counts as neither.
        EXPECT_EQ(Save()["core.rating"]["is_rated_in_custom_ui"], result != 0);
        EXPECT_EQ(Save()["core.rating"]["is_store_visited"], result == 5);
        Kill();
    }
}

TEST_F(DialogsPlaytest, TheShippedRulesAskAfterElevenWinsAndNeverAgain) {
    remote.erase("exqiv_core_rate_us_parameters");
    // One loss and ten wins are not enough, so the win after them is the eleventh.
    Run("lose\nplay 10");
    EXPECT_THAT(Events("rate_us"), IsEmpty());
    Run("win");
    EXPECT_EQ(Events("rate_us").size(), 1u);

    Kill();
    Json save = Save();
    // Moves the last prompt far into the past, so that too little time since then cannot be what
    // keeps the second one away. The save is edited after Kill, when no running game can write
    // over it.
    save["core.rating"]["last_show_time"] = "2001-01-01T00:00:00";
    data.Write("save.json", save.dump());
    Run("play 11");
    EXPECT_THAT(Events("rate_us"), IsEmpty());
}

TEST_F(DialogsPlaytest, ThePromptComesInTimeToTakeThePlaceOfTheAdAfterItsLevel) {
    AskForRatingAfterOneWin();
    // With no interval to wait for, an ad could follow the level at once and compete with the
    // prompt.
    remote["exqiv_core_interstitial_ads_interval"] = 0;
    bool wasAskingByThen = false;
    const Engine::Scope watching;
    Run("solve");
    // Subscribed between the solve and the wait, while the end animations are still to finish. The
    // handler samples the screen at that very moment, since a look after the wait could not tell
    // whether the prompt came in time.
    Gameplay::GameplayController::OnLevelEndAnimationsCompleted().Subscribe(
        watching, [&] { wasAskingByThen = CanTap("star_1"); });
    Run("wait 12");
    EXPECT_TRUE(wasAskingByThen);
    EXPECT_TRUE(CanTap("star_1"));
}

TEST_F(DialogsPlaytest, AnOldRatingBlockLosesOnlyItsOldProperties) {
    data.Write("save.json",
               R"({"core.rating": {"is_store_visited": true, "impressions_count": 2, "sessions_played": 9,
        "last_show_time": "2024-02-29T23:59:07.1234567+02:00", "levels_win_after_last_show": 4,
        "levels_lose_after_last_show": 1}})");
    Run("settle");
    // The session and level counters go, and the missing flag is filled in as false. The time
    // loses its fraction and offset without being converted, so 23:59:07 stays 23:59:07. Plain
    // nlohmann::json compares objects without regard to key order.
    EXPECT_EQ(nlohmann::json(Save()["core.rating"]),
              nlohmann::json::parse(R"({"JsonVersion": 1, "is_store_visited": true,
        "is_rated_in_custom_ui": false, "impressions_count": 2, "last_show_time": "2024-02-29T23:59:07"})"));
}

TEST_F(DialogsPlaytest, MalformedRatingRulesCostOnlyThePrompt) {
    remote["exqiv_core_rate_us_parameters"] = "{not json";
    // Reading the broken rules is expected to raise an exception, which must not end the run
    // before the levels are won.
    Game().session.TolerateExceptions();
    Run("play 2");
    EXPECT_EQ(SavedLevelIndex(), 2);
    EXPECT_TRUE(WasLogged("exqiv_core_rate_us_parameters"));
}

} // namespace

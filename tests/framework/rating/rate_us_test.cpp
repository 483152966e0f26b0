/*
 * Checks when a player is asked to rate the game and what the request leaves behind. Each case
 * starts a new player under a set of remote rules, reports level results, and then asks for
 * permission or runs a review. The saved rating block carries the impressions, the time of the
 * last one and whether the store was visited, and these decide about later prompts. Events and the
 * focus reason show which way the player was sent.
 */
#include "support/framework_test.hpp"
#include "framework/core/application_focus_tracker.hpp"
#include "framework/rating/rate_us.hpp"
#include "framework/rating/rating_data_block.hpp"
#include "services/local/device/local_browser.hpp"
#include "services/services.hpp"
#include "services/store/review_client.hpp"
#include "engine/core/time.hpp"

#include <nlohmann/json.hpp>

namespace {

using namespace ExQiv::Rating;
using namespace std::chrono_literals;
using ExQiv::Core::ApplicationFocus::ApplicationFocusTracker;
using ExQiv::Rating::IO::DataBlocks::RatingDataBlock;
using Review = Services::TaskOf<Services::ReviewOutcome>;

// Fails in one of the two stages of a review. An empty error means success, so with failsAtLaunch
// the request passes and the launch is refused. The tasks are complete when they are returned.
struct FailingStore final : Services::IReviewClient {
    explicit FailingStore(bool failsAtLaunch) : failsAtLaunch(failsAtLaunch) {}
    Review RequestReviewFlow() override {
        return Review().Complete({.error = failsAtLaunch ? "" : "NoStore"});
    }
    Review LaunchReviewFlow(const std::string&) override { return Review().Complete({.error = "Refused"}); }

    bool failsAtLaunch;
};

class RateUsTest : public FrameworkTest {
protected:
    /// A new player's first run, under rules without the stars dialog and with `changes`.
    RateUs& Start(const std::string& changes = "{}") {
        Json rules = Json::parse(R"({
            "popup_native_active": true, "googleplay_rate_type": "native", "show_interval_days": 1,
            "show_first_unlock_levels_finish_count": 3, "show_first_unlock_levels_finish_result": "all",
            "show_afterfirst_unlock_levels_finish_count": 1, "show_afterfirst_unlock_levels_finish_result": "win"})");
        // The changes replace single rules and leave the others, so a test names just what it
        // varies.
        rules.update(Json::parse(changes));
        data.Write("remote.json", Json{{"exqiv_core_rate_us_parameters", rules}}.dump());
        // The empty save makes the player new. Both files must be in place before the restart that
        // reads them.
        data.Write("save.json", "{}");
        RestartFramework();
        RateUs::Instance().Initialize();
        return RateUs::Instance();
    }

    /// "wl" is a win and a loss.
    static bool IsAllowedAfter(std::string_view results) {
        // The results add to those already counted in this run; a new Start begins again from
        // zero.
        for (const char result : results) {
            RateUs::Instance().IncreaseLevelPlayedCount(result == 'w');
        }
        return RateUs::Instance().IsAllowedToReview();
    }

    void RunReview(RateUs& rateUs) {
        int completions = 0;
        rateUs.StartReview("why", [&] { ++completions; });
        Wait(1);
        // The callback must come exactly once, whether the review succeeds, fails or has nothing
        // to show.
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(rateUs.IsReviewing());
    }
};

TEST_F(RateUsTest, TheFirstPromptCountsOnlyTheResultsThatItsRuleNames) {
    // The first prompt needs three matching results: "wlwl" has four levels but two wins, too few
    // for "win". Rule names are compared with case, so "Win" matches nothing.
    const std::vector<std::tuple<std::string, std::string, bool>> cases = {
        {"all", "wl", false},  {"all", "wlw", true},    {"win", "wlwl", false}, {"win", "www", true},
        {"lose", "lll", true}, {"lose", "wwll", false}, {"Win", "www", false},
    };
    for (const auto& [rule, results, isAllowed] : cases) {
        Start(Json{{"show_first_unlock_levels_finish_result", rule}}.dump());
        EXPECT_EQ(IsAllowedAfter(results), isAllowed) << rule << " " << results;
    }
    // With the popup switched off, even enough wins do not lead to a prompt.
    Start(R"({"popup_native_active": false})");
    EXPECT_FALSE(IsAllowedAfter("www"));
}

TEST_F(RateUsTest, ARepeatWaitsForMidnightAndComesOnceInARun) {
    // The repeat rule allows another prompt although the store was already visited.
    RateUs& rateUs = Start(R"({"popup_repeat_native": true, "show_interval_days": 1})");
    const LocalTime::Point now = LocalTime::Now();
    const LocalTime::Point midnight = std::chrono::floor<std::chrono::days>(now);
    RatingDataBlock& saved = RatingDataBlock::Get();
    // One impression puts the player under the rules for later prompts, where a single win is
    // enough.
    saved.impressionsCount = 1;
    saved.isNativeUIWasUsed = true;

    // The interval counts calendar days in local time. A prompt at today's midnight blocks the
    // whole day, while one a minute earlier belongs to yesterday and no longer does.
    saved.lastShowTime = midnight;
    EXPECT_FALSE(IsAllowedAfter("w"));
    saved.lastShowTime = midnight - 1min;
    EXPECT_TRUE(rateUs.StartReviewIfAllowed("why"));

    // Three days later the interval has long passed, so what refuses the prompt is that this run
    // has already shown one.
    Engine::Time::SetUtcNow(Engine::Time::UtcNow() + 72h);
    bool hasCompleted = false;
    // The callback also runs when no prompt is shown, so a caller can continue from it in either
    // case.
    EXPECT_FALSE(rateUs.StartReviewIfAllowed("why", [&] { hasCompleted = true; }));
    EXPECT_TRUE(hasCompleted);

    RestartFramework();
    // The block is fetched again because the restart loads a new one, so the reference from above
    // must not be used here. The refused attempt changed neither the count nor the time.
    EXPECT_EQ(RatingDataBlock::Get().impressionsCount, 2);
    EXPECT_EQ(RatingDataBlock::Get().lastShowTime, now);
}

TEST_F(RateUsTest, AVisitToTheStoreEndsTheAsking) {
    Start();
    RatingDataBlock::Get().impressionsCount = 1;
    EXPECT_TRUE(IsAllowedAfter("w"));
    RatingDataBlock::Get().isNativeUIWasUsed = true;
    // Without the repeat rule a visit to the store is final, however many wins follow.
    EXPECT_FALSE(IsAllowedAfter("www"));
}

TEST_F(RateUsTest, WithoutTheStarsTheRateTypeDecidesWhatHappens) {
    const std::map<std::string, std::vector<std::string>> eventsByType = {
        {"native", {"request_review", "launch_review", "rate_us"}},
        {"store", {"open", "rate_us"}},
        {"nothing", {}},
    };
    for (const auto& [type, expected] : eventsByType) {
        // Start gives each rate type a new player, so neither the events nor the visit of the
        // previous type carry over.
        RunReview(Start(Json{{"googleplay_rate_type", type}}.dump()));
        std::vector<std::string> names;
        for (const Json& event : Events()) {
            names.push_back(event["name"]);
        }
        EXPECT_EQ(names, expected);
        // Opening the store page counts as a visit just like the native dialog. The type "nothing"
        // sends the player nowhere, so it leaves no event, no visit and no focus reason.
        EXPECT_EQ(RatingDataBlock::Get().isNativeUIWasUsed, !expected.empty());
        EXPECT_EQ(ApplicationFocusTracker::FocusReason(), expected.empty() ? "" : "rate_us");
    }
    RunReview(Start(R"({"googleplay_rate_type": "store"})"));
    EXPECT_EQ(Events("open").at(0)["url"],
              "https://store.example.com/store/apps/details?id=com.example.cinch");
    // No stars were chosen, since the dialog for them is not part of these rules, and the event
    // says so with -1.
    EXPECT_EQ(Events("rate_us").at(0)["rate_result"], -1);
}

TEST_F(RateUsTest, AnErrorOfTheStoreEndsThePromptAndCountsAsNoVisit) {
    for (const bool failsAtLaunch : {false, true}) {
        RateUs& rateUs = Start();
        // Replaced after Start, because the restart inside it would come after an earlier
        // replacement.
        Services::Provide<Services::IReviewClient>(std::make_unique<FailingStore>(failsAtLaunch));
        RunReview(rateUs);
        EXPECT_TRUE(
            WasLogged(failsAtLaunch ? "unsuccessful. Error: Refused." : "unsuccessful. Error: NoStore"));
        EXPECT_FALSE(RatingDataBlock::Get().isNativeUIWasUsed);
        // The player did not leave the game, so the reason must not remain to explain a later loss
        // of focus.
        EXPECT_EQ(ApplicationFocusTracker::FocusReason(), "");
    }
}

TEST_F(RateUsTest, AStorePageThatDoesNotOpenCountsAsNoVisit) {
    RateUs& rateUs = Start(R"({"googleplay_rate_type": "store"})");
    // Without a window there is no system to take the page.
    Services::Provide<Services::IBrowser>(
        std::make_unique<Services::Local::LocalBrowser>(/*opensPages=*/true));
    RunReview(rateUs);
    EXPECT_FALSE(RatingDataBlock::Get().isNativeUIWasUsed);
    EXPECT_EQ(ApplicationFocusTracker::FocusReason(), "");
}

} // namespace

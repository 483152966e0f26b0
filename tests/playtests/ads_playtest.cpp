/*
 * Plays the game from the outside with short scripts and reads the events that reached the ad,
 * attribution and analytics services. A test first sets the remote values and the answers of the
 * services, then runs the script; Kill ends the session, so that the next Run starts the game anew
 * with changed settings. The tests cover when interstitials may appear, what holds them back, how
 * the banner, table ad and rewarded videos behave, and that failing services don't stop the
 * player.
 */
#include "support/game_playtest.hpp"
#include "support/sent_events.hpp"
#include "game/advertisement/game_advertisements.hpp"
#include "framework/advertisement/gadsme/gadsme_visual_ad.hpp"
#include "framework/advertisement/interstitial.hpp"
#include "framework/advertisement/rewarded.hpp"
#include "framework/core/application_focus_tracker.hpp"
#include "framework/rating/rate_us.hpp"
#include "framework/ui/timer.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scene.hpp"

namespace {

using namespace testing;
using Playtest::Finger;
using SentEvents::Column;

class AdsPlaytest : public GamePlaytest {
protected:
    AdsPlaytest() {
        PlayUndisturbed();
        UseLevels({"fish"});
        // With both times at 0, each trigger brings an interstitial at once. A test that is about
        // waiting sets or erases these values itself.
        remote["exqiv_core_interstitial_ads_interval"] = 0;
        remote["exqiv_core_interstitial_blocking_time_after_reward"] = 0;
        UseTriggers({"level_win"});
    }

    void UseTriggers(const std::vector<std::string>& names) {
        remote["exqiv_core_interstitial_ads_triggers"] = names;
    }

    /// The placements of the interstitials that the mediation was asked to show.
    std::vector<Json> Interstitials() const {
        std::vector<Json> shows = Events("show", "mediation");
        // Other formats are shown through the same mediation event, so they are filtered out here.
        std::erase_if(shows, [](const Json& show) { return show["format"] != "INTER"; });
        return Column(shows, "placement");
    }

    void WatchVideo() {
        Advertising::Rewarded::ShowIfLoaded(true, "hint_pressed");
        Run("settle");
        // The assertion makes sure that the video was really rewarded, because a test about its
        // effects would otherwise prove nothing.
        ASSERT_TRUE(Advertising::Rewarded::LastReward());
    }

    static GameObject& TableAd() {
        return Engine::Scene::Current()
            .FindAll<ExQiv::Advertisement::Gadsme::GadsmeVisualAd>(true)
            .at(0)
            ->Object();
    }
};

TEST_F(AdsPlaytest, TheShippedRulesShowOneAfterAWinAndAtMostEveryNinetySeconds) {
    // Erasing the fixture's own values leaves the rules that the game ships with.
    for (const char* rule : {"ads_triggers", "ads_interval", "blocking_time_after_reward"}) {
        remote.erase(std::string("exqiv_core_interstitial_") + rule);
    }
    // The first win comes too early, and a loss is not a trigger, so neither brings an
    // interstitial even after the wait.
    Run("win\nwait 90\nlose");
    EXPECT_THAT(Interstitials(), IsEmpty());
    // The first of these wins is late enough. The second follows about 70 seconds later and is
    // held back by the interval.
    Run("win\nwait 70\nwin");
    EXPECT_THAT(Interstitials(), ElementsAre("level_win"));
    Run("wait 15\nwin");
    EXPECT_THAT(Interstitials(), SizeIs(2));
    EXPECT_FALSE(CanTap("offer_wall"));
    // This test leaves is_airflux_enabled unset, so no decision is requested from that service.
    EXPECT_THAT(Events("request", "inference"), IsEmpty());
}

TEST_F(AdsPlaytest, EachTriggerBringsItsInterstitial) {
    UseTriggers({"game_start", "level_lose"});
    Run("win\nlose");
    EXPECT_THAT(Interstitials(), ElementsAre("game_start", "level_lose"));
    // Triggers are changed between two sessions, so the second one starts with the new list.
    Kill();
    UseTriggers({"level_start"});
    Run("win\nlose");
    // There are three starts: the first level, the level after the win, and the retry after the
    // loss.
    EXPECT_THAT(Interstitials(), ElementsAre("level_start", "level_start", "level_start"));
}

TEST_F(AdsPlaytest, ARewardKeepsInterstitialsAwayForAWhile) {
    remote["exqiv_core_interstitial_blocking_time_after_reward"] = 30;
    Run("settle");
    WatchVideo();
    // The win comes right after the video and is blocked. The wait then uses up the 30 seconds, so
    // the next win is judged without that block.
    Run("win\nwait 30");
    // A video watched for a hint suppresses one more interstitial, regardless of the time; the win
    // after it shows one again.
    GameAdvertisements::SetRewardedForHintWatched(true);
    Run("win");
    EXPECT_THAT(Interstitials(), IsEmpty());
    Run("win");
    EXPECT_THAT(Interstitials(), SizeIs(1));
}

TEST_F(AdsPlaytest, NoInterstitialInterruptsTheRatingPrompt) {
    remote.erase("exqiv_core_rate_us_parameters");
    Run("settle");
    ExQiv::Rating::RateUs::Instance().StartReview("new_player");
    // The prompt is still open, so even a direct request is refused. Once it has settled, the same
    // request succeeds.
    EXPECT_FALSE(Advertising::Interstitial::ShowIfReady(true));
    Run("settle");
    EXPECT_TRUE(Advertising::Interstitial::ShowIfReady(true));
}

TEST_F(AdsPlaytest, TheServicesLearnThePlayersAnswerOnConsentAndOneIdentifier) {
    // Without this the inference service would get no events to compare.
    remote["is_airflux_enabled"] = true;
    Run("settle");
    const Json mediation = Events("initialize", "mediation").at(0);
    EXPECT_EQ(mediation["has_consent"], true);
    EXPECT_NE(mediation["user_id"], "");
    // The identifier is made at run time, so the services are compared with each other and not
    // with a fixed value.
    EXPECT_EQ(Events("start", "attribution").at(0)["customer_user_id"], mediation["user_id"]);
    EXPECT_EQ(Events("set_user_property", "inference").at(0)["externalUserID"], mediation["user_id"]);
    EXPECT_EQ(Events("start", "in_game_ads").at(0)["has_consent"], true);
    EXPECT_THAT(Events("start_tracking", "inference"), SizeIs(1));
}

TEST_F(AdsPlaytest, ALongAbsenceEndsInANoticeAndAnInterstitial) {
    UseTriggers({"maximize_app"});
    // An absence of 29 seconds is too short, while 31 seconds further down is enough.
    Run("settle\npause\nwait 29\nresume\nwait 10");
    // A minute away for the rating does not count as an absence, and neither does the minute after
    // opening a video below.
    ExQiv::Core::ApplicationFocus::ApplicationFocusTracker::SetFocusReason("rate_us");
    Run("pause\nwait 60\nresume\nwait 10");
    Advertising::Rewarded::ShowIfLoaded(true);
    Run("wait 60\nsettle\nwait 10");
    EXPECT_THAT(Interstitials(), IsEmpty());

    // Two seconds after the return the notice is up and the interstitial has not been shown yet;
    // it follows when the timer has run out.
    Run("pause\nwait 31\nresume\nwait 2");
    EXPECT_TRUE(ExQiv::UI::Timer::Instance().IsBusy());
    EXPECT_THAT(Interstitials(), IsEmpty());
    Run("wait 4\nsettle\nwait 10");
    EXPECT_THAT(Interstitials(), ElementsAre("maximize_app"));
}

TEST_F(AdsPlaytest, AnInterstitialThatNeverShowedDoesNotHideTheNextReturn) {
    struct Refusal {
        const char* key;
        const char* answer;
        /// Where the request for each return is seen.
        const char* service;
        const char* request;
        const char* placement;
    };
    UseTriggers({"maximize_app"});
    remote["is_airflux_enabled"] = true;
    // The first refusal comes from the decision service and is seen as a request there. The second
    // happens at display time, so it is seen as a show in the mediation.
    for (const Refusal& refusal : {Refusal{"inference", "skip", "inference", "request", "adPlacementID"},
                                   Refusal{"ads", "display_error", "mediation", "show", "placement"}}) {
        services[refusal.key] = refusal.answer;
        Run("settle");
        // Each of the three returns has to cause a request of its own, although none of them led
        // to an interstitial.
        for (int absence = 0; absence < 3; ++absence) {
            Run("pause\nwait 40\nresume\nwait 10");
        }
        EXPECT_EQ(Column(Events(refusal.request, refusal.service), refusal.placement),
                  std::vector<Json>(3, "maximize_app"))
            << refusal.answer;
        // The session ends and the answer is removed, so the second refusal is tested by itself.
        Kill();
        services.erase(refusal.key);
    }
}

TEST_F(AdsPlaytest, AMediaSourceHoldsEachKindOfAdBackUntilItsLevel) {
    services["media_source"] = "campaign";
    // With the general interval of 1000 seconds no interstitial would appear here; the campaign's
    // own interval of 0 has to take its place.
    remote["exqiv_core_interstitial_ads_interval"] = 1000;
    remote["exqiv_core_media_source_parameters"] =
        Json::parse(R"([{"mediaSourceName": "campaign", "isActive": true,
        "interstitialAdsInterval": 0, "firstBannerLevel": 2, "firstGadsmeLevel": 3, "firstInterstitialLevel": 4}])");
    // The checks run at the start of a level and the win follows in the loop's last expression.
    for (int level = 1; level <= 5; ++level, Run("win")) {
        Run("settle");
        EXPECT_EQ(CanTap("banner_ad"), level >= 2);
        EXPECT_EQ(TableAd().IsActive(), level >= 3);
        // Level 4 is the first that may bring an interstitial, on its win, so the count is 0 up to
        // level 4 and 1 at level 5.
        EXPECT_THAT(Interstitials(), SizeIs(level == 5));
    }
}

TEST_F(AdsPlaytest, TheOfferWallsPlayersGetOnlyTheVideosThatTheyAskFor) {
    services["media_source"] = "freecash";
    UseTriggers({"level_win", "maximize_app"});
    Run("win\npause\nwait 60\nresume\nwait 10");
    // The helper asserts the reward, so this also proves that videos still work for these players.
    WatchVideo();
    EXPECT_THAT(Interstitials(), IsEmpty());
    EXPECT_THAT(Events("show_banner", "mediation"), IsEmpty());
}

TEST_F(AdsPlaytest, OnlyTheGatesSkipKeepsAnInterstitialAway) {
    remote["is_airflux_enabled"] = true;
    int level = 0;
    // A plain refusal is the one answer that may cost an interstitial; a failing service has to
    // count as consent.
    for (const std::string answer : {"show", "skip", "default", "error"}) {
        services["inference"] = answer;
        Run("play 2");
        // Progress survives Kill while the events start over, so the level goes on from 2 to 4, 6
        // and 8 but two interstitials are expected in each round.
        level += 2;
        EXPECT_THAT(Interstitials(), SizeIs(answer == "skip" ? 0 : 2)) << answer;
        EXPECT_THAT(Column(Events("airflux.achieveLevel", "inference"), "level"),
                    ElementsAre(level - 1, level));
        // The whole text is compared, including the order of the keys. The doubled braces are how
        // fmt writes a single one. The request already names the level after the one just won: 3
        // in the first round.
        EXPECT_EQ(
            Events("request", "inference").at(1).dump(),
            fmt::format(
                R"({{"currency":"USD","adType":"interstitial_ad","level":{},"adPlacementID":"level_win",)"
                R"("adPlacementType":"static","adPlacementPosition":"stage_end",)"
                R"("adCooldownSeconds":{{"interstitial_ad":0.0}}}})",
                level + 1));
        Kill();
    }
}

TEST_F(AdsPlaytest, RevenueReachesEveryServiceAndNoKeyReachesTheLog) {
    remote["is_airflux_enabled"] = true;
    Run("win");
    WatchVideo();
    // The order is that of appearance: the banner, the interstitial of the win, then the video.
    // The revenues and types below are listed in the same order.
    EXPECT_THAT(Column(Events("ad_impression"), "ad_format"), ElementsAre("BANNER", "INTER", "REWARDED"));
    EXPECT_THAT(Column(Events("ad_revenue", "attribution"), "revenue"), ElementsAre(0.0004, 0.012, 0.025));
    EXPECT_THAT(Events("fb_mobile_purchase", "social"), SizeIs(3));
    const auto impressions = Events("airflux.adImpression", "inference");
    EXPECT_THAT(Column(impressions, "adType"), ElementsAre("other", "interstitial_ad", "rewarded_ad"));
    EXPECT_THAT(Column(impressions, "adPlacementID"),
                ElementsAre("in-game-banner", "level_win", "hint_pressed"));
    // An ad unit ships inside every copy of the game; an account's key does not.
    EXPECT_TRUE(WasLogged("Interstitial ad loaded: example-unit-interstitial"));
    EXPECT_TRUE(WasLogged("ad_unit_name : example-unit-rewarded"));
    for (const char* key : {"example-mediation-key", "example-attribution-key"}) {
        EXPECT_FALSE(WasLogged(key)) << key;
    }
}

TEST_F(AdsPlaytest, TheHudStandsClearOfTheBannerAndTheTableAdTakesATapButNoSlide) {
    services["safe_area"] = {0, 30, 0, 40};
    Run("settle\nwait 2");
    // The second number of the area above keeps 30 pixels free at the banner's edge, and the undo
    // button has to begin where the banner ends.
    EXPECT_GE(Finger::FindWidget("banner_ad")->area.min.y, 30);
    EXPECT_GE(Finger::FindWidget("undo").value().area.min.y, Finger::FindWidget("banner_ad")->area.max.y);

    const Vec2 ad = Finger::PixelOf(TableAd().Position());
    // A slide of 40 pixels across the ad must not count as a click. The tap after it does, and
    // just one click is expected below.
    Game().finger.Drag(ad - Vec2(20, 0), ad + Vec2(20, 0));
    Game().finger.Tap(ad);
    Run("wait 1");
    for (const char* event :
         {"gadsme_ads_load", "gadsme_ads_visible", "gadsme_ads_viewable", "gadsme_ads_click"}) {
        EXPECT_THAT(Column(Events(event), "placement_name"), ElementsAre("table")) << event;
    }
    EXPECT_THAT(Column(Events("gadsme_ads_impression"), "ad_type"), ElementsAre("banner"));
    EXPECT_THAT(Column(Events("video_ads_watch"), "ad_type"), ElementsAre("gadsme"));
    // After the tap on the ad the level must still be playable.
    Run("win");
}

TEST_F(AdsPlaytest, MalformedRemoteRulesGiveWayToTheShippedOnes) {
    for (const char* key : {"interstitial_ads_triggers", "interstitial_blocking_time_after_reward",
                            "interstitial_interval_starts_from_begin", "media_source_parameters",
                            "banner_update_interval", "gadsme_global_config", "gadsme_visual_ads_config"}) {
        // The text is broken JSON. The fixture's trigger list is overwritten too, so the
        // interstitial below comes from the shipped triggers.
        remote[std::string("exqiv_core_") + key] = "[{";
    }
    Run("win");
    EXPECT_THAT(Interstitials(), ElementsAre("level_win"));
    EXPECT_TRUE(CanTap("banner_ad"));
}

class FailingAdsPlaytest : public AdsPlaytest, public WithParamInterface<const char*> {};

TEST_P(FailingAdsPlaytest, TenLevelsPlayThrough) {
    // The parameter replaces all answers of the services at once, before the first session starts.
    services = Json::parse(GetParam());
    UseTriggers({"level_start", "level_win", "level_lose"});
    Run("play 10\nlose");
    Advertising::Rewarded::ShowIfLoaded(true);
    Run("settle");
    // Ten wins are saved, and the loss that follows doesn't add to them.
    EXPECT_EQ(SavedLevelIndex(), 10);
    // An ad that fails to open must not leave the game's time stopped.
    EXPECT_EQ(Engine::Time::Scale(), 1);
    // A video can be rewarded only where the ads themselves work, which is the case with the null
    // media source. This line has to stay above the next one, because operator[] creates a missing
    // key and contains would then find it.
    EXPECT_EQ(Advertising::Rewarded::LastReward().has_value(), !services.contains("ads"));
    // A display error leaves the banner in place. The other ad failures and the unknown media
    // source leave none.
    EXPECT_EQ(CanTap("banner_ad"), services["ads"] == "display_error");
}

INSTANTIATE_TEST_SUITE_P(, FailingAdsPlaytest,
                         Values(R"({"ads": "no_fill"})", R"({"ads": "display_error"})",
                                R"({"ads": "sdk_error"})", R"({"media_source": null})"));

} // namespace

/*
 * Plays rewarded, interstitial and banner ads against simulated services and checks rewards, time
 * scale, retries and the events sent. Settings go into remote, services and mediation before
 * StartAds. Tests then show an ad, let time pass or tap its widgets, and read the outcome from the
 * format's static state and from the event log. Showing a full-screen ad stops game time until the
 * ad is over.
 */
#include "support/ads_test.hpp"
#include "framework/advertisement/advertising.hpp"
#include "framework/advertisement/banner.hpp"
#include "framework/advertisement/interstitial.hpp"
#include "framework/advertisement/media_sources/media_source_ads_config.hpp"
#include "framework/advertisement/media_sources/media_source_provider.hpp"
#include "framework/advertisement/rewarded.hpp"
#include "framework/ui/timer.hpp"
#include "services/mediation/mediation_client.hpp"
#include "services/services.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/time.hpp"

namespace {

using namespace Advertising;
using namespace testing;
using ExQiv::Advertisement::AdShowResult;
namespace Time = Engine::Time;

using AdvertisingTest = AdsTest;

TEST_F(AdvertisingTest, AVideoPaysOnlyWhenItIsWatchedToItsEnd) {
    remote["exqiv_core_reward_ads_interval"] = 30;
    StartAds();
    Time::SetScale(0.5f);
    std::vector<bool> rewards;
    const auto show = [&] {
        return Rewarded::ShowIfLoadedAndReady(true, "hint_pressed", [&](const Rewarded::Reward& reward) {
            // The time scale must be back before the caller hears of the reward, since the
            // callback may resume play.
            EXPECT_EQ(Time::Scale(), 0.5f);
            rewards.push_back(reward.has_value());
        });
    };

    show();
    Wait(2.5f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(app->HasFocus());
    // Closing early counts as a successful show but yields no reward.
    TapWidget("close");
    Step(10);
    EXPECT_TRUE(app->HasFocus());
    EXPECT_EQ(Rewarded::LastShowResult(), AdShowResult::Successful);

    // This show follows at once and is accepted, so the cancelled video didn't start the 30-second
    // interval.
    show();
    WatchAd();
    Wait(29);
    // A refused call still runs its callback, with an empty reward; that is the third entry in
    // rewards, and it sends no start event.
    EXPECT_FALSE(show());
    // The interval counts waited seconds: at scale 0.5, these 30 seconds are only 15 of game time.
    Wait(1);
    show();
    Wait(1);
    TapWidget("open_ad");
    WatchAd();

    EXPECT_THAT(rewards, ElementsAre(false, true, false, true));
    EXPECT_THAT(Values("video_ads_started", "result"), ElementsAre("start", "start", "start"));
    EXPECT_THAT(Values("video_ads_watch", "result"), ElementsAre("canceled", "watched", "clicked"));
}

TEST_F(AdvertisingTest, ASecondVideoIsRefusedAndAnAdTakesEveryTouch) {
    StartAds();
    Banner::Show();
    const RoutineHandle first = Rewarded::ShowIfLoaded(true);
    Wait(1);
    bool wasAnswered = false;
    // The refusal is answered before the call returns, so the flag can be read right after it.
    EXPECT_FALSE(Rewarded::ShowIfLoaded(true, "", [&](const auto& reward) { wasAnswered = !reward; }));
    EXPECT_TRUE(wasAnswered && Rewarded::IsShowing());
    EXPECT_THAT(TappableNames(), UnorderedElementsAre("close", "open_ad"));
    // A point at the very edge of the screen must hit something too, so that no touch slips past
    // the ad to the game.
    EXPECT_THAT(Engine::EventSystem::Current()->RaycastAll({1, 500}), Not(IsEmpty()));
    WatchAd();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(Rewarded::LastReward());
}

TEST_F(AdvertisingTest, OverlappingShowsLeaveTheTimeScaleAsItWasBeforeTheFirst) {
    StartAds();
    Time::SetScale(0.5f);
    Interstitial::ShowIfLoaded(true);
    Wait(1);
    Rewarded::ShowIfLoaded(true);
    // Long enough for the interstitial to end by itself while the video above it is still open.
    // Time must stay stopped, and the later restore must give 0.5, not the 0 that was in force
    // when the video began.
    Wait(4.5f);
    ASSERT_FALSE(Interstitial::IsShowing()) << "an interstitial goes by itself";
    EXPECT_EQ(Time::Scale(), 0);
    WatchAd();
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(Rewarded::LastReward());
}

TEST_F(AdvertisingTest, AnAdThatFailsToDisplayPaysNothingAndIsReplaced) {
    services["ads"] = "display_error";
    StartAds();
    // The second round shows that the replacement was loaded and can be tried as well.
    for (int i = 0; i < 2; ++i) {
        Rewarded::ShowIfLoaded(true);
        Wait(0.5f);
        EXPECT_EQ(Rewarded::LastShowResult(), AdShowResult::Failed);
        EXPECT_TRUE(!Rewarded::LastReward() && Rewarded::IsLoaded());
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_THAT(Values("video_ads_started", "result"), ElementsAre("cancel", "cancel"));
}

TEST_F(AdvertisingTest, FailedLoadsAreRetriedEverMoreSlowlyOnGameTime) {
    services["ads"] = "no_fill";
    StartAds();
    std::vector<double> failures;
    // Failures are stamped in unscaled time, so the stamps still advance if the game's time stops.
    Rewarded::Events().LoadFailed.Subscribe(*app,
                                            [&](const auto&...) { failures.push_back(Time::UnscaledNow()); });
    Wait(12);
    ASSERT_GE(failures.size(), 6u);
    for (int attempt = 2; attempt < 6; ++attempt) {
        // Subtracting the first gap removes the constant part of the delay and leaves the
        // logarithm: about 0.69 seconds for attempt 2 and 1.61 for attempt 5.
        const double longer = failures[attempt] - failures[attempt - 1] - (failures[1] - failures[0]);
        EXPECT_NEAR(longer, std::log(attempt), 0.04);
    }
    EXPECT_THAT(Events("local_extra_parameter", "mediation").at(0).dump(), HasSubstr("amazon_ad_error"));

    // With nothing loaded, the routine is over on return and the mediation service is never asked
    // to show.
    EXPECT_FALSE(Rewarded::ShowIfLoaded(true).IsRunning());
    EXPECT_EQ(Rewarded::LastShowResult(), AdShowResult::NotLoaded);
    EXPECT_THAT(Values("video_ads_available", "result"), ElementsAre("not_available"));
    EXPECT_THAT(Events("show", "mediation"), IsEmpty());

    Time::SetScale(0);
    // Lets a load that is already under way report its failure before the list is cleared. After
    // that, the retry delay stands still with game time.
    Wait(2);
    failures.clear();
    Wait(20);
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(AdvertisingTest, EachFormatBidsOnceAndABlankIdStopsOnlyItself) {
    // A blank unit id disables the interstitial altogether, while an empty bidding slot only takes
    // the bid away from the banner.
    mediation["ad_units"]["android"]["interstitial"] = " ";
    mediation["bidding"]["slots"]["android"]["banner"] = "";
    remote["exqiv_core_banner_update_interval"] = 12.5;
    StartAds();
    Rewarded::Show(true);
    WatchAd();

    EXPECT_TRUE(Banner::IsLoaded() && Rewarded::IsLoaded() && !Interstitial::IsLoaded());
    // The video has been loaded again after being watched, yet a single bid is on record.
    EXPECT_THAT(Values("local_extra_parameter", "amazon_ad_response", "mediation"),
                ElementsAre("video 320x480"));
    EXPECT_THAT(Values("banner_extra_parameter", "ad_refresh_seconds", "mediation"), ElementsAre("12.5"));
    EXPECT_TRUE(WasLogged("AppLovin interstitial ad identifier is empty, so we never show interstitial ad."));
    EXPECT_TRUE(WasLogged("Amazon banner ad identifier is empty, so we just use AppLovin banner ad."));
}

TEST_F(AdvertisingTest, TheNoticeComesFirstAndTheAdIsMissedIfItWasLostMeanwhile) {
    remote["exqiv_core_interstitial_interval_starts_from_begin"] = false;
    StartAds();
    int completions = 0;
    const auto show = [&] {
        return Interstitial::ShowIfReadyAndTriggered(true, true, true, true, "stage_win",
                                                     [&] { ++completions; });
    };
    show();
    Wait(2);
    EXPECT_TRUE(ExQiv::UI::Timer::Instance().IsBusy() && !Interstitial::IsShowing());
    // The first call is still showing its notice, so the second is turned down, but its completion
    // runs all the same.
    EXPECT_FALSE(show());
    EXPECT_EQ(completions, 1);

    auto& callbacks = Services::Get<Services::IMediationClient>().Callbacks(Services::AdFormat::Interstitial);
    // The failure is raised in every frame to keep the ad reported as lost until the notice ends.
    // The limit of 300 frames stops the loop if the completion never comes.
    for (int frame = 0; frame < 300 && completions < 2; ++frame) {
        callbacks.LoadFailed.Raise("", {});
        Step();
    }
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Interstitial::LastShowResult(), AdShowResult::NotLoaded);
}

TEST_F(AdvertisingTest, TheBannerWaitsForItsRuleAndGoesWhenANewOneForbidsIt) {
    using ExQiv::Core::Advertisement::MediaSourceProvider::SetMediaSourceParameters;
    // Without a media source no rule is known yet, so the banner has to wait.
    services["media_source"] = nullptr;
    remote["exqiv_core_media_source_parameters"] = Json::parse(R"([
        {"mediaSourceName": "late", "isActive": true, "firstBannerLevel": 10},
        {"mediaSourceName": "late", "isActive": false},
        {"mediaSourceName": "freecash"}])");
    StartAds();
    Banner::ShowWhenAllowedAndLoaded();
    Step(5);
    EXPECT_EQ(Banner::GetCurrentHeightInPixels(), 0);

    SetMediaSourceParameters("Freecash");
    Step();
    EXPECT_FLOAT_EQ(Banner::GetCurrentHeightInPixels(), 75);
    SetMediaSourceParameters("late");
    // No frame passes in between: the new rule takes the banner down within the call.
    EXPECT_FALSE(Banner::IsShowed());

    Banner::ShowWhenAllowedAndLoaded();
    Banner::CancelShowWhenLoaded();
    // Reaching level 10 satisfies the rule of "late", but the cancelled wait must not bring the
    // banner back. Going down to 5 afterwards leaves the saved level at 10.
    SetCurrentLevelIndex(10);
    SetCurrentLevelIndex(5);
    Step();
    EXPECT_FALSE(Banner::IsShowed());
    EXPECT_EQ(Json::parse(data.Read("save.json"))["core.advertising"]["current_level_index"], 10);

    Banner::ShowIfAllowedAndLoaded();
    Banner::UpdatePosition(Services::BannerPosition::TopCenter);
    EXPECT_GT(Banner::GetRect().min.y, 0);
    // Case matters in the name: "Freecash" let the waiting banner in above, while "freecash"
    // refuses even a direct Show.
    SetMediaSourceParameters("freecash");
    Banner::Show();
    EXPECT_FALSE(Banner::IsShowed());
    EXPECT_FALSE(Interstitial::Show(true));
}

TEST_F(AdvertisingTest, TheMediaSourceTableGoesThroughTheClipboard) {
    ExQiv::Advertisement::ScriptableObjects::Parameterization::MediaSourceAdsConfig config(
        Engine::Resources::LoadJson("ads/media_sources.json"));
    // The first text replaces the table, and fields it lacks take their defaults. The second can't
    // be read and must leave the pasted table untouched.
    for (const char* text : {R"([{"firstBannerLevel": 4}])", "no table"}) {
        host.SetClipboard(text);
        config.Paste();
    }
    config.Copy();
    EXPECT_EQ(host.Clipboard(),
              R"([{"mediaSourceName":"default","isActive":false,"interstitialAdsInterval":-1,)"
              R"("firstInterstitialLevel":-1,"firstBannerLevel":4,"firstGadsmeLevel":-1}])");
}

} // namespace

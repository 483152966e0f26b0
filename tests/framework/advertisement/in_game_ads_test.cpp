/*
 * Builds the table's in-game ads from remote settings and checks which objects are visible and
 * which audio ad plays. The settings must be in remote before LayTable, which starts the ads,
 * creates the table ads and gives them ten frames to settle. Tests then find the components in the
 * scene and drive them through the audio service.
 */
#include "support/ads_test.hpp"
#include "game/advertisement/table_ads.hpp"
#include "framework/advertisement/gadsme/gadsme_audio_service.hpp"
#include "framework/advertisement/gadsme/gadsme_extensions.hpp"
#include "framework/advertisement/gadsme/gadsme_service.hpp"
#include "framework/advertisement/gadsme/gadsme_visual_ad.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"

namespace {

using namespace ExQiv::Advertisement::Gadsme;
using namespace testing;

class InGameAdsTest : public AdsTest {
protected:
    void LayTable() {
        StartAds();
        Gameplay::Advertisement::MakeTableAds(GameObject::Create("World"),
                                              GameObject::Create("Camera").Add<Engine::Camera>());
        Step(10);
    }

    template <class Ad>
    static Ad& Find() {
        // at throws if the scene holds no such ad, so a missing one fails here and not through a
        // bad reference.
        return *Engine::Scene::Current().FindAll<Ad>(true).at(0);
    }

    static bool IsShown(const Engine::Component& part) { return part.Object().IsActiveInHierarchy(); }
};

TEST_F(InGameAdsTest, SwitchedOffTheyLoadNothingButStillFollowTheirFirstEntry) {
    remote["exqiv_core_gadsme_global_config"] = {{"Active", false}};
    // Two entries share one identifier and the first wins: the placement is shown on channel 2,
    // and the second entry's prop stays hidden.
    remote["exqiv_core_gadsme_visual_ads_config"] = Json::parse(R"([
        {"AdObjectIdentifier": "table", "PlacementActive": true, "PlacementAdChannel": 2},
        {"AdObjectIdentifier": "table", "PropActive": true}])");
    LayTable();
    const auto& ad = Find<GadsmeVisualAd>();
    EXPECT_EQ(GadsmeService::State(), GadsmeState::Deactivated);
    EXPECT_TRUE(IsShown(ad.Placement()) && !IsShown(ad.Prop()));
    EXPECT_EQ(ad.Placement().adChannel, 2);
    EXPECT_THAT(Events("gadsme_ads_load"), IsEmpty());
}

TEST_F(InGameAdsTest, OneAudioAdPlaysAtATimeByItsTriggersAndIntervals) {
    using namespace GadsmeAudioService;
    remote["exqiv_core_gadsme_interstitial_audio_ads_config"] = Json::parse(R"([{
        "AdObjectIdentifier": "radio", "PropActive": true, "PlacementActive": true, "PlayOnlyIfLoaded": true,
        "GadsmeAudioInterstitialAdInterval": 60, "Triggers": ["level_win"]}])");
    LayTable();
    // Reports what is playing ten frames after the trigger, so it is also true for an ad that was
    // already running.
    const auto plays = [&](const char* trigger) {
        Interstitial::Play(trigger);
        Step(10);
        return Interstitial::IsPlaying();
    };
    const auto& radio = Find<GadsmeInterstitialAudioAd>();
    const auto& other = Find<GadsmeRewardedAudioAd>();

    EXPECT_FALSE(plays("level_win")) << "nothing is loaded";
    PreloadAll();
    Step(10);
    // "level_lose" is not among the triggers, so even a loaded ad stays silent and its prop
    // hidden.
    EXPECT_FALSE(plays("level_lose") || IsShown(radio.Prop()));
    EXPECT_TRUE(plays("level_win") && IsShown(radio.Prop()) && !IsShown(other.Placement()));

    std::vector<bool> results;
    const auto note = [&](bool isEarned) { results.push_back(isEarned); };
    // Asked for while the interstitial is still playing; only one audio ad may sound at a time.
    Rewarded::Play(note);
    Wait(6);
    // The rewarded placement was hidden during the interstitial and is visible again once that has
    // ended.
    EXPECT_TRUE(!IsShown(radio.Prop()) && IsShown(other.Placement()));
    // Only about 6 of the 60 seconds between interstitials have passed.
    EXPECT_FALSE(plays("level_win")) << "too soon";

    Rewarded::Play(note);
    Wait(1);
    EXPECT_TRUE(Rewarded::IsPlaying() && !Interstitial::IsPlaying());
    StopAudioAd();
    Step(2);
    Rewarded::Play(note);
    // Covers both the rest of the rewarded ad and the remainder of the interstitial's interval, so
    // "level_win" plays again below.
    Wait(60);
    // Three Play calls were given this callback, and two answers are expected: not earned, then
    // earned.
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_TRUE(plays("level_win"));
}

TEST_F(InGameAdsTest, APlacementCarriesItsIdentifierInItsName) {
    StartAds();
    GameObject& object = GameObject::Create("Billboard");
    auto& placement = object.Add<Services::AdPlacement>("", Services::PlacementFormat());
    EXPECT_EQ(GadsmeExtensions::GetIdentifierFromName(placement), "");
    GadsmeExtensions::SetIdentifierToName(placement, "hall");
    // The new identifier replaces "hall" instead of being added after it. Quotes already present
    // are not doubled, and reading the identifier back strips them.
    GadsmeExtensions::SetIdentifierToName(placement, "'lobby_1'");
    EXPECT_EQ(object.Name(), "Billboard ['lobby_1']");
    EXPECT_EQ(GadsmeExtensions::GetIdentifierFromName(placement), "lobby_1");
}

} // namespace

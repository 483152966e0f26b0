/*
 * Playtests of the card collections, from the locked album to a completed collection. Each test
 * prepares `remote` and the save first, then plays by script and looks at the open windows, the
 * texts under the collections manager and the red dot on the button. The helpers look everything
 * up in the current scene on each call, so they work after a restart too, but need a scene that
 * holds the manager and the button.
 */
#include "support/game_playtest.hpp"
#include "game/collections/cards_collections_manager.hpp"
#include "game/collections/tiles/collections_button.hpp"
#include "game/collections/windows/common_window.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/modes/gameplay_strategy.hpp"
#include "services/local/ads/full_screen_ad.hpp"
#include "engine/assets/resources.hpp"
#include "engine/scene/scene.hpp"

namespace {

using namespace CardsCollections::Views;
using Engine::Scene;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* ConfigKey = "game_collections_config";
// Stops with the window still open, unlike a plain `win`, so that the test can accept or close it.
// The line break at the end lets further commands be appended.
constexpr const char* WinACard = "solve\nuntil accept\nwait 1\n";

class CollectionsPlaytest : public GamePlaytest {
protected:
    CollectionsPlaytest() {
        PlayUndisturbed();
        // The banner waits for a sponge to land, and the same one does not fall twice in a row.
        UseLevels({"fish", "sweet"});
        // The tests start without remote values for the collections; those that need a card at the
        // first win put their own in.
        remote.erase(ConfigKey);
    }

    static CardsCollectionsManager& Manager() { return *Scene::Current().Find<CardsCollectionsManager>(); }

    /// From back to front.
    static std::vector<std::string> OpenWindows() {
        std::vector<std::string> names;
        for (const CommonWindow* window : Manager().Object().FindAllInChildren<CommonWindow>()) {
            // The search also returns windows that are closed. As the order is kept, the
            // expectations check the stacking too.
            if (window->IsOpened()) {
                names.push_back(window->Object().Name());
            }
        }
        return names;
    }

    // The whole text has to be equal, so `1/3` is not found in `11/3`.
    static bool Shows(const std::string& text) {
        return std::ranges::count(Manager().Object().FindAllInChildren<Engine::Text>(), text,
                                  &Engine::Text::GetText) > 0;
    }

    static GameObject& Button() { return Scene::Current().Find<CollectionsButton>()->Object(); }
    static bool HasRedDot() { return !Button().FindAllInChildren<RedDotView>().empty(); }

    void GiveACardAndAskForARatingAtTheFirstWin() {
        remote[ConfigKey] = {{"collections_levels_to_open", 1}, {"collections_levels_progression", 1}};
        // A reference to the entry in `remote`, so the change below lands in the settings. The
        // shipped file supplies the remaining fields.
        Json& rating = remote["exqiv_core_rate_us_parameters"] =
            Engine::JsonReader::FromFile(Engine::Resources::FindShippedAssets() / "configs/rate_us.json")
                .Value();
        rating["show_first_unlock_levels_finish_count"] = 1;
    }

    // Takes fractions of the screen's width and drags at half its height: from 0.8 to 0.2 on a
    // screen 1000 wide goes from 800 to 200. The wait lets the page finish turning.
    void Swipe(float fromX, float toX) {
        const Vec2 screen(Game().session.Host().ScreenSize());
        Game().finger.Drag(screen * Vec2(fromX, 0.5f), screen * Vec2(toX, 0.5f));
        Run("wait 1");
    }
};

TEST_F(CollectionsPlaytest, FromLockedToACompletedCollection) {
    Run("settle\ntap collections\nwait 1");
    EXPECT_TRUE(Shows("Reach level 7 to start collecting cards!"));
    EXPECT_FALSE(CanTap("collection_animals"));

    // Five levels played and a sixth one solved bring the player to level 7, where the album opens
    // up.
    Run("play 5\nsolve\nuntil accept\nwait 1");
    EXPECT_THAT(OpenWindows(), ElementsAre("collections_banner"));
    // Kept to check that the button hangs under the same parent again once the pointer is gone.
    const GameObject* slot = Button().Parent();
    Run("tap accept\nwait 1");
    EXPECT_THAT(OpenWindows(), ElementsAre("collections_pointer"));
    EXPECT_FALSE(CanTap("undo"));
    Run("tap collections\nwait 1");
    EXPECT_THAT(OpenWindows(), ElementsAre("album"));
    EXPECT_EQ(Button().Parent(), slot);
    EXPECT_TRUE(Shows("0/27"));
    EXPECT_FALSE(CanTap("collection_coming_soon"));

    // An accepted card is shown in the album, which holds the next level back.
    Run(std::string("win\nlose\n") + WinACard);
    EXPECT_THAT(OpenWindows(), ElementsAre("new_card_window"));
    Run("tap accept\nwait 1");
    EXPECT_THAT(OpenWindows(), ElementsAre("album", "album_pages"));
    Run("tap close\nwait 5");
    // Only the pages are closed yet; the album behind them still blocks the level.
    EXPECT_FALSE(Gameplay::GameplayController::Instance().GameplayStrategy()->TakesInput());
    Run("tap close\nwait 3");
    EXPECT_THAT(OpenWindows(), IsEmpty());
    EXPECT_FALSE(HasRedDot());

    // A closed one leaves its red dot, also after a restart.
    Run(std::string("win\n") + WinACard + "tap close\nwait 3");
    EXPECT_THAT(OpenWindows(), IsEmpty());
    const Json saved = Save()["collections_data"];
    Run("kill");
    Run("settle\ntap collections\nwait 1");
    EXPECT_TRUE(HasRedDot());
    EXPECT_TRUE(Shows("2/27"));
    Run("win");
    // This is the first win of the next pair, so it brings no card and must leave the collections'
    // data as it was.
    EXPECT_EQ(Save()["collections_data"], saved);

    // With the single win above, these 13 make 14 wins and so 7 cards. Added to the 2 in hand they
    // complete the 9 of the first collection.
    Run(std::string("play 12\n") + WinACard);
    EXPECT_THAT(OpenWindows(), ElementsAre("last_card_window"));
    Run("tap accept\nwait 1\ntap close\nwait 1");
    EXPECT_TRUE(Shows("9/9"));
    Run("win");
    EXPECT_FALSE(HasRedDot());
}

TEST_F(CollectionsPlaytest, PagesTurnByArrowAndSwipeAndLoseTheirRedDots) {
    data.Write("save.json", R"({"collections_data": {"unlocked": true}})");
    Run("settle");
    // Needs the running scene, so it can't come before `settle`.
    Manager().OpenAllCards();
    // The animals are page 1, and going back from there wraps around to page 3.
    Run("tap collections\nwait 1\ntap collection_animals\nwait 1\ntap previous_page\nwait 1");
    EXPECT_TRUE(Shows("3/3"));
    Run("tap card_rocket\nwait 1");
    EXPECT_THAT(OpenWindows(), ElementsAre("album", "album_pages", "card_window"));
    Run("tap close\nwait 1");

    // Swiping to the left turns forward, here from page 3 around to page 1.
    Swipe(0.8f, 0.2f);
    EXPECT_TRUE(CanTap("card_fish"));
    // Page 2 has not been seen yet, so its new cards keep the dot alive until the next turn.
    EXPECT_TRUE(HasRedDot());
    Run("tap next_page\nwait 1");
    EXPECT_TRUE(Shows("2/3"));
    EXPECT_FALSE(HasRedDot());
    Swipe(0.2f, 0.8f);
    EXPECT_TRUE(Shows("1/3"));

    Run("kill");
    Run("settle");
    EXPECT_FALSE(HasRedDot());
}

TEST_F(CollectionsPlaytest, ACardComesAfterTheRatingAndTheThemeOfferAndBeforeTheInterstitial) {
    GiveACardAndAskForARatingAtTheFirstWin();
    remote["exqiv_core_interstitial_ads_triggers"] = {"level_win"};
    // Keeps the time since the last ad from holding back the one expected here.
    remote["exqiv_core_interstitial_ads_interval"] = 0;
    remote.erase("game_background_skins_order");
    // Puts the player where a theme offer is due at the next win, so that the rating, the offer,
    // the card and the ad all compete for the same moment.
    data.Write("save.json", R"({"skins_data": {"selected_skin_name": 1, "target_skin_name": 1, "skin_type": 2,
        "stage_levels_completed": 2, "skins_info": [{"name": 0, "is_purchased": true, "is_locked": false}]}})");
    const auto isAdShowing = [] { return Scene::Current().Find<Services::Local::FullScreenAd>() != nullptr; };

    // The long waits give a window that doesn't keep its turn the time to show up.
    Run("solve\nuntil star_1\nwait 5");
    EXPECT_THAT(OpenWindows(), IsEmpty());
    Run("tap close\nwait 5");
    EXPECT_TRUE(Gameplay::GameplayController::Instance().WaitForSkinOffer());
    EXPECT_THAT(OpenWindows(), IsEmpty());
    Run("tap close\nwait 5");
    EXPECT_THAT(OpenWindows(), ElementsAre("new_card_window"));
    EXPECT_FALSE(isAdShowing());
    Run("tap close\nwait 1");
    EXPECT_TRUE(isAdShowing());
    Run("win");
    // Two wins lead from index 0 to 2, so neither the windows nor the ad cost or doubled a level.
    EXPECT_EQ(SavedLevelIndex(), 2);
}

// With no theme offer in between, closing the rating has to be enough to let the card through.
TEST_F(CollectionsPlaytest, ACardWaitsForTheRatingAlone) {
    GiveACardAndAskForARatingAtTheFirstWin();
    Run("solve\nuntil star_1\nwait 5");
    EXPECT_THAT(OpenWindows(), IsEmpty());
    Run("tap close\nwait 1");
    EXPECT_THAT(OpenWindows(), ElementsAre("new_card_window"));
}

} // namespace

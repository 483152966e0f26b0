/*
 * Plays the offer wall from its button through the popup to the page handed to the browser, and
 * tests the building of the link by itself. The opened addresses are read back from the events the
 * game has sent. To provoke errors, a test replaces the browser and the advertising ID client
 * while the game is running.
 */
#include "support/game_playtest.hpp"
#include "support/sent_events.hpp"
#include "game/offer_wall/offer_link.hpp"
#include "services/advertising_id/advertising_id_client.hpp"
#include "services/browser/browser.hpp"
#include "services/local/device/local_browser.hpp"
#include "services/services.hpp"

namespace {

using namespace Services;
using namespace testing;

// Fails as a system does that gives out no ID; the link must then open with an empty gaid.
struct WithheldAdvertisingId final : IAdvertisingIdClient {
    std::string AdvertisingId() override { throw std::runtime_error("Withheld."); }
};

class OfferWallPlaytest : public GamePlaytest {
protected:
    OfferWallPlaytest() {
        PlayUndisturbed();
        remote["is_almedia_enabled"] = true;
    }

    std::vector<Json> Urls() const { return SentEvents::Column(Events("open", "browser"), "url"); }
};

TEST_F(OfferWallPlaytest, TheLinkOpensOnceAndItsButtonIsGoneForGood) {
    // Closing the popup must neither open the link nor use up the button; only the second visit
    // accepts.
    Run("play 3\nwait 1\ntap offer_wall\nwait 1\ntap close\ntap offer_wall\nwait 1\ntap accept\nwait 1");
    // The link must carry the same user ID that the mediation was started with, both as click_id
    // and as asid.
    const std::string id = Events("initialize", "mediation").at(0).at("user_id");
    ASSERT_THAT(Urls(), SizeIs(1));
    EXPECT_THAT(Urls()[0].get<std::string>(),
                MatchesRegex("https://.*&click_id=" + id +
                             "&.*&sub2=from_popup&gaid=[-0-9a-f]{36}&asid=" + id + "&.*"));
    EXPECT_FALSE(CanTap("offer_wall") || CanTap("accept"));
    // The button has to stay away in a new session too, so a flag held only in memory would not
    // do.
    Run("kill");
    Run("settle\nwait 1");
    EXPECT_FALSE(CanTap("offer_wall"));
}

TEST_F(OfferWallPlaytest, AfterAnErrorTheLinkCanBeTriedAgain) {
    Run("settle\nwait 1");
    // Without a window there is no system to take the page.
    Provide<IBrowser>(std::make_unique<Local::LocalBrowser>(/*opensPages=*/true));
    Provide<IAdvertisingIdClient>(std::make_unique<WithheldAdvertisingId>());
    Run("tap offer_wall\nwait 1\ntap accept\nwait 1");
    EXPECT_EQ(Save()["game_data"]["is_followed_almedia_link"], false);

    Provide<IBrowser>(std::make_unique<Local::LocalBrowser>(/*opensPages=*/false));
    // The popup is still open after the error, so "accept" can be tapped again without the button.
    Run("tap accept\nwait 1");
    EXPECT_THAT(Urls().at(0).get<std::string>(), HasSubstr("&gaid=&"));
}

TEST(OfferLink, NoValueCanLeaveItsPlaceInTheQuery) {
    // The values contain characters that mean something in a query, such as & and =. "{gaid}"
    // looks like a placeholder and must come out as %7Bgaid%7D, not be filled with the third
    // value.
    const UI::Almedia::OfferLink link{"https://example.com", "our tag", "a/b", "7"};
    EXPECT_EQ(
        link.Url("x&y=1", "{gaid}", "é#%"),
        "https://example.com/link-account?utm_source=our%20tag&utm_medium=offer&utm_campaign=a%2Fb"
        "&click_id=x%26y%3D1&sub1=7&sub2=%7Bgaid%7D&gaid=%C3%A9%23%25&asid=x%26y%3D1&account_id=x%26y%3D1");
}

} // namespace

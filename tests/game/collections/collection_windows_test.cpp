/*
 * Opens the collection windows on one canvas and works them by raising the click events of their
 * buttons. Use hands a small set of collections to the model and the pager, and must run before
 * ShowPage, which needs that model. Page changes are noted in a list, so a test can compare the
 * whole path through the pages.
 */
#include "support/framework_test.hpp"
#include "game/collections/windows/card_achieved_window.hpp"
#include "game/collections/windows/cards_collection_window.hpp"
#include "small_collections.hpp"

namespace {

using namespace CardsCollections::Views;
using testing::ElementsAre;

class CollectionWindowsTest : public FrameworkTest {
protected:
    void Use(const Json& asset) {
        resources = ReadCollections(asset);
        model.emplace(resources);
        pager.Initialize(resources);
        pager.PageChanged.Subscribe(pager, [this](const std::string& id) { pages.push_back(id); });
    }

    void ShowPage(const std::string& id) { pager.StartRoutine(pager.Show(*model, id)); }

    GameObject& Named(const std::string& name) const {
        const auto rects = root.FindAllInChildren<RectTransform>();
        const auto rect =
            std::ranges::find(rects, name, [](const auto* each) { return each->Object().Name(); });
        // For a name that is not found the index equals the size, and at() throws instead of
        // reading past the end.
        return rects.at(rect - rects.begin())->Object();
    }
    // Raises the event directly, past any input handling, so a window that is fading has to refuse
    // the click itself.
    void Click(const std::string& name) const { Named(name).Get<Engine::Button>().Clicked.Raise(); }

    GameObject& root = Kit::MakeCanvas("windows", Kit::SortOrder::Windows).Object();
    CardsCollectionWindow& pager = MakeCardsCollectionWindow(root);
    CollectionsResources resources;
    std::optional<CollectionsModel> model;
    std::vector<std::string> pages;
};

TEST_F(CollectionWindowsTest, ThePagerLeavesOutLockedCollectionsAndWrapsAround) {
    Use(CollectionsAsset(
        {{"a", false, {"fish"}}, {"b", false, {}}, {"c", true, {"owl"}}, {"d", false, {"fox"}}}));
    ShowPage("d");
    EXPECT_EQ(Named("page_number").Get<Engine::Text>().GetText(), "3/3");
    Click("next_page");
    Click("previous_page");
    ShowPage("d");
    ShowPage("c");
    // The locked c is left out, but b stays although it has no cards, so d is page 3 of 3. Showing
    // d while it is open adds no entry, and asking for c leads to a.
    EXPECT_THAT(pages, ElementsAre("d", "a", "d", "a"));
}

TEST_F(CollectionWindowsTest, OnePageHasNoArrows) {
    Use(CollectionsAsset({{"a", false, {"fish"}}}));
    ShowPage("a");
    EXPECT_FALSE(Named("arrows").Get<Engine::Canvas>().IsEnabled());
}

TEST_F(CollectionWindowsTest, ThePagerStaysShutWithoutAPage) {
    Use(CollectionsAsset({{"a", true, {"fish"}}}));
    pager.UpdateView();
    ShowPage("a");
    // The one collection is locked, so there is no page to fall back to and the window must not
    // open empty.
    EXPECT_FALSE(pager.IsOpened());
}

TEST_F(CollectionWindowsTest, AFadingWindowIgnoresClicksAndCanBeOpenedAgain) {
    Use(CollectionsAsset({{"a", false, {"fish"}}}));
    CardAchievedWindow& window = MakeCardAchievedWindow(root, CardAchievedWindow::Occasion::NewCard);
    window.Initialize(resources);
    int accepted = 0;
    window.OnAccepted.Subscribe(window, [&](const CardModel&) { ++accepted; });
    const auto& canvas = window.Object().Get<Engine::Canvas>();

    window.StartRoutine(window.Show({"fish", "a"}));
    Click("accept");
    Click("accept");
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(canvas.IsEnabled());

    window.StartRoutine(window.Show({"fish", "a"}));
    Wait(1);
    // The fade begun by the first accept must not shut the window that has been shown again
    // meanwhile.
    EXPECT_TRUE(canvas.IsEnabled());
    Click("accept");
    Wait(1);
    EXPECT_FALSE(canvas.IsEnabled());
}

} // namespace

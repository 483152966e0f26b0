/*
 * Plays through levels with a small set of collections and checks when cards are given and what is
 * saved. Start writes a save and a remote config, restarts the framework and builds a new model.
 * PlayUpTo then walks the levels, and Saved reads the result back from the file and not from the
 * model. Further tests feed in damaged saves, which must not stop the cards, and damaged assets,
 * which must be refused.
 */
#include "support/framework_test.hpp"
#include "game/collections/models/collections_model.hpp"
#include "engine/core/fatal_error.hpp"
#include "small_collections.hpp"

namespace {

using CardsCollections::Models::CollectionsModel;
using testing::ElementsAre;

class CollectionsModelTest : public FrameworkTest {
protected:
    static Json Asset() {
        return CollectionsAsset(
            {{"a", false, {"fish", "fox"}}, {"b", false, {"owl"}}, {"c", true, {"lion"}}});
    }

    void Start(const std::string& save = "{}", int toOpen = 5, int interval = 2) {
        // The old model goes before its framework is restarted, and both files are written before
        // the restart so that the new model starts from them.
        model.reset();
        data.Write("save.json", save);
        const Json config{{"collections_levels_to_open", toOpen},
                          {"collections_levels_progression", interval},
                          {"first_collection_ready_intro_is_enabled", true}};
        data.Write("remote.json", Json{{"game_collections_config", config}}.dump());
        RestartFramework();
        model.emplace(ReadCollections(Asset()));
    }

    /// The levels before which a card was given.
    std::vector<int> PlayUpTo(int lastLevel) {
        std::vector<int> levels;
        for (int level = 2; level <= lastLevel; ++level) {
            // Unlocking is tried first, so the level that opens the collections can itself give a
            // card.
            model->TryUnlockCollections(level);
            model->TryGiveCard(level);
            if (model->WasCardGiven()) {
                levels.push_back(level);
            }
        }
        return levels;
    }

    Json Saved() const { return Json::parse(data.Read("save.json")).at("collections_data"); }

    std::optional<CollectionsModel> model;
};

TEST_F(CollectionsModelTest, FillsTheFirstCollectionFirstAndStopsWhenAllAreComplete) {
    Start();
    // The first card comes at 5 + 2 = 7 and the others every two levels. The collections hold four
    // cards, so nothing follows level 13.
    EXPECT_THAT(PlayUpTo(30), ElementsAre(7, 9, 11, 13));
    EXPECT_EQ(model->GetOpenedCardsCount(), 3);
    EXPECT_EQ(Saved()["last_card_unlock_level"], 13);
    EXPECT_EQ(Saved()["is_first_collection_done"], true);

    // One of the two cards of a is handed out as a final card and the other as a simple one. A
    // card is handed out once, which ends the loop below, and b and c may come in either order.
    EXPECT_EQ(model->TryGetNextFinalCard().value().CollectionID(), "a");
    EXPECT_FALSE(model->TryGetNextFinalCard());
    std::vector<std::string> others;
    while (const auto card = model->TryGetNextSimpleCard()) {
        others.push_back(card->CollectionID());
    }
    EXPECT_THAT(others, testing::AnyOf(ElementsAre("a", "b", "c"), ElementsAre("a", "c", "b")));
}

TEST_F(CollectionsModelTest, CountsFromTheLastCardWhateverTheNumbers) {
    struct Case {
        int lastCardLevel, toOpen, interval;
        std::vector<int> cardLevels;
    };
    // After a last card at 0 the next is due at 0 + 2 = 2, but none is given before 5, and then
    // one at 5 + 2 = 7. A last card at -1 means none yet, so the count starts from 5 and the first
    // comes at 7. The extreme numbers must not overflow, and with an interval of 0 or less a card
    // comes at every open level until all four are out.
    for (const auto& [lastCardLevel, toOpen, interval, cardLevels] : std::vector<Case>{
             {0, 5, 2, {5, 7}},
             {-1, 5, 2, {7}},
             {INT_MAX, 5, 2, {}},
             {-1, 5, INT_MAX, {}},
             {-1, 5, 0, {5, 6, 7}},
             {-1, INT_MIN, INT_MIN, {2, 3, 4, 5}},
         }) {
        Start(Json{{"collections_data", {{"last_card_unlock_level", lastCardLevel}}}}.dump(), toOpen,
              interval);
        EXPECT_EQ(PlayUpTo(7), cardLevels) << lastCardLevel << " " << toOpen << " " << interval;
    }
}

TEST_F(CollectionsModelTest, SkipsSavedIDsThatAreGone) {
    Start(R"({"collections_data": {"unlocked": true, "collections_list": [
        {"collection_id": "gone", "achieved_cards_list": [{"card_id": "fish"}]},
        {"collection_id": "a", "achieved_cards_list": [{"card_id": "dodo"},
                                                       {"card_id": "fox", "notification_showed": true}]}]}})");
    EXPECT_TRUE(WasLogged("Collection from save file with ID gone not found in model"));
    EXPECT_TRUE(WasLogged("Collection a doesn't contain dodo card"));
    model->Save();
    // IDs that are gone are dropped, known collections are written even without cards, and the
    // lowest int stands for no card given yet.
    EXPECT_EQ(Saved(), Json::parse(R"({"unlocked": true, "is_first_collection_done": false,
        "last_card_unlock_level": -2147483648, "collections_list": [
        {"collection_id": "a", "achieved_cards_list": [{"card_id": "fox", "notification_showed": true}]},
        {"collection_id": "b", "achieved_cards_list": []}, {"collection_id": "c", "achieved_cards_list": []}]})"));
}

TEST_F(CollectionsModelTest, ADamagedBlockStillGivesCards) {
    for (const std::string block :
         {"7", "null", R"({"unlocked": "yes"})", R"({"last_card_unlock_level": 1e30})",
          R"({"collections_list": [null, 3]})", R"({"collections_list": [{}]})",
          R"({"collections_list": [{"collection_id": "a", "achieved_cards_list": [{}]}]})"}) {
        Start(R"({"collections_data": )" + block + "}");
        // Level 7 is also where a new save gives its first card, so these blocks count as no
        // progress.
        EXPECT_THAT(PlayUpTo(7), ElementsAre(7)) << block;
    }
}

TEST_F(CollectionsModelTest, ABadFlagOrLevelCostsNoCard) {
    Start(R"({"collections_data": {"unlocked": "yes", "is_first_collection_done": [],
        "last_card_unlock_level": 1e30,
        "collections_list": [{"collection_id": "a", "achieved_cards_list": [{"card_id": "fox"}]}]}})");
    // The bad values are dropped on their own, and the valid card beside them is kept.
    EXPECT_EQ(model->GetOpenedCardsCount(), 1);
    EXPECT_TRUE(WasLogged("last_card_unlock_level"));
}

TEST_F(CollectionsModelTest, RefusesAnAssetWithABadID) {
    for (const auto& [field, id] : std::map<std::string, std::string>{{"/cards/1/id", "fish"},
                                                                      {"/cards/2/id", ""},
                                                                      {"/collections/1/id", "a"},
                                                                      {"/collections/2/id", ""},
                                                                      {"/collections/0/cards/0", "dodo"},
                                                                      {"/collections/0/cards/1", "fish"},
                                                                      {"/first_collection", "z"}}) {
        // The asset is built anew for each case, so one field is wrong at a time, such as a
        // duplicate ID or a card that does not exist. The message must name the file and quote the
        // ID.
        Json asset = Asset();
        asset[Json::json_pointer(field)] = id;
        EXPECT_THAT([&] { ReadCollections(asset); },
                    testing::ThrowsMessage<Engine::FatalError>(
                        testing::AllOf(testing::HasSubstr("test.json"), testing::HasSubstr('"' + id + '"'))))
            << field;
    }
}

} // namespace

#pragma once

#include "framework/io/data_block.hpp"

namespace CardsCollections::Models {
class CollectionsModel;
}

namespace CardsCollections::Data {

struct CardData {
    std::string id;
    bool notificationShowed = false;

    void Describe(JsonFields& field) {
        field("card_id", id);
        field("notification_showed", notificationShowed);
    }
};

struct CollectionData {
    std::string id;
    /// The opened cards only.
    std::vector<CardData> achievedCards;

    void Describe(JsonFields& field) {
        field("collection_id", id);
        field("achieved_cards_list", achievedCards);
    }
};

/// The cards that the player owns.
struct CollectionsData final : ExQiv::IO::DataBlock {
    static constexpr const char* Key = "collections_data";

    bool isUnlocked = false;
    /// Whether the last-card window has had its one turn.
    bool isFirstCollectionDone = false;
    /// Negative before the first card.
    int lastCardUnlockLevel = std::numeric_limits<int>::min();
    std::vector<CollectionData> collections;

    void Describe(JsonFields& field) override;

    /// Takes the model's unlocked state and its opened cards.
    void SetNewData(const Models::CollectionsModel& model);
};

} // namespace CardsCollections::Data

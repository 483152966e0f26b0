/*
 * Gives the player's album its saved form, naming the fields for JSON and copying the opened cards
 * out of the model.
 */
#include "game/collections/data/collections_data.hpp"

#include "game/collections/models/collections_model.hpp"
#include "framework/io/describe_leniently.hpp"

namespace CardsCollections::Data {

void CollectionsData::Describe(JsonFields& field) {
    DescribeLeniently(field, "unlocked", isUnlocked);
    DescribeLeniently(field, "is_first_collection_done", isFirstCollectionDone);
    DescribeLeniently(field, "last_card_unlock_level", lastCardUnlockLevel);
    field("collections_list", collections);
}

void CollectionsData::SetNewData(const Models::CollectionsModel& model) {
    isUnlocked = model.Unlocked();
    // The list is rebuilt from nothing, so no card is stored twice. A collection without opened
    // cards still gets an entry.
    collections.clear();
    for (const Models::CollectionModel& collection : model.Collections()) {
        CollectionData& saved = collections.emplace_back(collection.ID());
        for (const Models::CardModel& card : collection.Cards()) {
            if (card.IsOpened()) {
                // The saved flag is the reverse of the model's: a card that still wears its dot is
                // stored as false, and ApplySave turns it back.
                saved.achievedCards.push_back({card.ID(), !card.NotificationEnabled()});
            }
        }
    }
}

} // namespace CardsCollections::Data

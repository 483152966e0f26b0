/*
 * Keeps one collection's cards and answers questions about them by a linear search over their ids.
 * `OpenCard` and `ApplySave` both reach a card through `GetCard`, so an id that is not listed is
 * logged and skipped. The counts are worked out from the cards on each call, so no total has to be
 * kept in step when a card opens.
 */
#include "game/collections/models/collection_model.hpp"

#include "framework/logging/log.hpp"

namespace CardsCollections::Models {

CollectionModel::CollectionModel(std::string id, bool isLocked, const std::vector<std::string>& cardIDs)
    : _id(std::move(id)), _isLocked(isLocked) {
    for (const std::string& cardID : cardIDs) {
        // `_id`, not `id`: the parameter has already been moved from.
        _cards.emplace_back(cardID, _id);
    }
}

int CollectionModel::OpenedCardsCount() const {
    return static_cast<int>(std::ranges::count_if(_cards, &CardModel::IsOpened));
}

bool CollectionModel::HasNotifications() const {
    return std::ranges::any_of(_cards, &CardModel::NotificationEnabled);
}

bool CollectionModel::HasClosedCard(const std::string& cardID) const {
    const int index = IndexOf(cardID);
    // Asks `IndexOf` rather than `GetCard`, so a card of another collection gives false without an
    // error in the log.
    return index >= 0 && !_cards[index].IsOpened();
}

int CollectionModel::IndexOf(const std::string& cardID) const {
    const auto card = std::ranges::find(_cards, cardID, &CardModel::ID);
    return card == _cards.end() ? -1 : static_cast<int>(card - _cards.begin());
}

CardModel* CollectionModel::GetCard(const std::string& id) {
    const int index = IndexOf(id);
    if (index < 0) {
        Log::Error(fmt::format("Collection {} doesn't contain {} card", _id, id));
        return nullptr;
    }
    // Cards are added only in the constructor, so the vector does not grow later and leave this
    // pointer dangling.
    return &_cards[index];
}

void CollectionModel::OpenCard(const std::string& id) {
    if (CardModel* card = GetCard(id)) {
        card->Open();
    }
}

void CollectionModel::OpenAllCards() {
    std::ranges::for_each(_cards, &CardModel::Open);
}

void CollectionModel::RemoveNotifiers() {
    std::ranges::for_each(_cards, &CardModel::Show);
}

void CollectionModel::ApplySave(const Data::CollectionData& save) {
    for (const Data::CardData& saved : save.achievedCards) {
        if (CardModel* card = GetCard(saved.id)) {
            card->ApplySave(saved);
        }
    }
}

} // namespace CardsCollections::Models

#pragma once

#include "game/collections/models/card_model.hpp"

namespace CardsCollections::Models {

class CollectionModel final {
public:
    CollectionModel(std::string id, bool isLocked, const std::vector<std::string>& cardIDs);

    const std::string& ID() const { return _id; }
    /// A locked collection has a tile in the album, but no page.
    bool IsLocked() const { return _isLocked; }
    const std::vector<CardModel>& Cards() const { return _cards; }

    int CardsCount() const { return static_cast<int>(_cards.size()); }
    int OpenedCardsCount() const;
    bool HasOpenedCards() const { return OpenedCardsCount() > 0; }
    /// Also true without any cards.
    bool IsCompleted() const { return OpenedCardsCount() == CardsCount(); }
    bool HasNotifications() const;
    bool HasClosedCard(const std::string& cardID) const;

    /// -1 for a card of another collection.
    int IndexOf(const std::string& cardID) const;
    /// Null, with an error in the log, for a card of another collection.
    CardModel* GetCard(const std::string& id);

    void OpenCard(const std::string& id);
    void OpenAllCards();
    void RemoveNotifiers();
    /// Opens the saved cards; it never closes one.
    void ApplySave(const Data::CollectionData& save);

private:
    std::string _id;
    bool _isLocked;
    std::vector<CardModel> _cards;
};

} // namespace CardsCollections::Models

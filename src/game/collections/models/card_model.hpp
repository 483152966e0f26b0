#pragma once

#include "game/collections/data/collections_data.hpp"

namespace CardsCollections::Models {

class CardModel final {
public:
    CardModel(std::string id, std::string collectionID)
        : _id(std::move(id)), _collectionID(std::move(collectionID)) {}

    const std::string& ID() const { return _id; }
    const std::string& CollectionID() const { return _collectionID; }
    /// Whether the player owns it.
    bool IsOpened() const { return _isOpened; }
    /// Whether it wears a red dot, which it does until its page has been looked at.
    bool NotificationEnabled() const { return _notificationEnabled; }

    void Open() { _isOpened = _notificationEnabled = true; }
    void Show() { _notificationEnabled = false; }

    void ApplySave(const Data::CardData& save) {
        _isOpened = true;
        _notificationEnabled = !save.notificationShowed;
    }

private:
    std::string _id;
    std::string _collectionID;
    bool _isOpened = false;
    bool _notificationEnabled = false;
};

} // namespace CardsCollections::Models

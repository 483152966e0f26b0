#pragma once

#include "game/collections/models/collection_model.hpp"
#include "game/configs/collections_config.hpp"
#include "engine/core/owner.hpp"

#include <optional>
#include <queue>

namespace Collections::Data {
class CollectionsResources;
}

namespace CardsCollections::Models {

/// Joins the designers' collections, the remote pacing and the saved cards: it decides when the collections
/// open and which card is given when. A level number here is that of the level about to be played.
class CollectionsModel final : public Engine::Owner {
public:
    using CollectionsConfig = Game::Parameterization::ScriptableObjects::CollectionsConfig;

    explicit CollectionsModel(const Collections::Data::CollectionsResources& localConfig);

    const CollectionsConfig& Config() const { return _config; }
    /// As it was last saved, or loaded.
    const Data::CollectionsData& Data() const { return _data; }
    const std::vector<CollectionModel>& Collections() const { return _collections; }
    bool Unlocked() const { return _unlocked; }
    /// By the last `TryGiveCard`.
    bool WasCardGiven() const { return _wasCardGiven; }

    /// Locked collections don't count.
    int GetOpenedCardsCount() const;
    /// Null, with an error in the log, for an unknown one.
    CollectionModel* GetCollection(const std::string& id);

    // These save.
    void TryUnlockCollections(int levelNumber);
    /// The first collection is filled before any other; after it, chance picks.
    void TryGiveCard(int levelNumber);
    void RemoveNotifiersFromAllCardsInCollection(const std::string& collectionID);
    void OpenAllCards();
    void Save();

    // Each given card is handed out once, to be shown. The queue does not outlive the run.
    /// The first card ever to complete a collection.
    std::optional<CardModel> TryGetNextFinalCard() { return std::exchange(_finalCard, std::nullopt); }
    std::optional<CardModel> TryGetNextSimpleCard();

    /// Takes the card's red dot away, without saving.
    void OnCardShowed(const CardModel& card);
    /// Sends the analytics event of what has happened to the card.
    void Report(const std::string& action, const CardModel& card);

private:
    void ApplySave();
    bool IsCardDue(int levelNumber) const;
    /// Null when all are completed.
    CollectionModel* ChooseCollection();
    void GiveCard(CollectionModel& collection, int levelNumber);

    CollectionsConfig _config;
    Data::CollectionsData& _data;
    std::string _firstCollectionID;
    std::vector<CollectionModel> _collections;
    std::optional<CardModel> _finalCard;
    std::queue<CardModel> _simpleCards;
    bool _unlocked = false;
    bool _wasCardGiven = false;
};

} // namespace CardsCollections::Models

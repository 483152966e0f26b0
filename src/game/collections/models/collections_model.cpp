/*
 * Builds the collections from the local config, lays the save over them and then hands out cards
 * as levels are played. `TryGiveCard` asks `IsCardDue`, then `ChooseCollection`, and `GiveCard`
 * opens a random closed card and keeps a copy for the screen to fetch through the `TryGetNext`
 * methods. `_data` is a reference to the loaded save: `GiveCard` writes the pacing and the
 * completion flag straight into it, while `Save` refreshes it from the model before storing it.
 */
#include "game/collections/models/collections_model.hpp"

#include "game/analysis/game_analytics.hpp"
#include "game/collections/resources/collections_resources.hpp"
#include "game/io/game_data.hpp"
#include "framework/io/saves.hpp"
#include "framework/logging/log.hpp"
#include "framework/parameterization/configs.hpp"
#include "toolkit/extensions/sequences.hpp"
#include "engine/core/bool_text.hpp"
#include "engine/core/saturating.hpp"

namespace CardsCollections::Models {
namespace {

using Engine::BoolText;
using Engine::SaturatingAdd;

template <class... Args>
void LogInfo(fmt::format_string<Args...> pattern, Args&&... arguments) {
    Log::Info("CollectionModel", fmt::format(pattern, std::forward<Args>(arguments)...));
}

// Filters a copy, so the collection keeps its cards. At least one card must still be closed;
// `ChooseCollection` ensures that by returning only uncompleted collections.
std::string RandomClosedCardID(const CollectionModel& collection) {
    std::vector<CardModel> closed = collection.Cards();
    std::erase_if(closed, std::mem_fn(&CardModel::IsOpened));
    return Extensions::Random(closed).ID();
}

} // namespace

CollectionsModel::CollectionsModel(const Collections::Data::CollectionsResources& localConfig)
    : _config(Configs::ReadObject<CollectionsConfig>(CollectionsConfig::Key)),
      _data(Saves::GetOrDefault<Data::CollectionsData>(Data::CollectionsData::Key)),
      _firstCollectionID(localConfig.FirstCollection().id) {
    for (const auto& collection : localConfig.CollectionsList()) {
        _collections.emplace_back(collection.id, collection.isLocked, collection.cardsList);
    }
    // Needs the filled list, because each saved collection is looked up in it by id.
    ApplySave();

    const int levelIndex = Gameplay::IO::GameData::Get().currentLevel;
    LogInfo("CurrentLevel: [{}]", levelIndex);
    // Comes after `ApplySave`, which assigns `_unlocked` and would overwrite the result. One is
    // added to compare like with like: with a threshold of 5, a `currentLevel` of 4 gives 5 and
    // unlocks.
    _unlocked |= SaturatingAdd(levelIndex, 1) >= _config.completeLevelsToUnlock;
}

void CollectionsModel::ApplySave() {
    _unlocked = _data.isUnlocked;
    for (const Data::CollectionData& saved : _data.collections) {
        const auto collection = std::ranges::find(_collections, saved.id, &CollectionModel::ID);
        if (collection == _collections.end()) {
            // A saved collection that the config no longer lists is skipped, and the rest of the
            // save still loads.
            Log::Error(fmt::format("Collection from save file with ID {} not found in model", saved.id));
        } else {
            collection->ApplySave(saved);
        }
    }
}

int CollectionsModel::GetOpenedCardsCount() const {
    int count = 0;
    for (const CollectionModel& collection : _collections) {
        count += collection.IsLocked() ? 0 : collection.OpenedCardsCount();
    }
    return count;
}

CollectionModel* CollectionsModel::GetCollection(const std::string& id) {
    const auto collection = std::ranges::find(_collections, id, &CollectionModel::ID);
    if (collection == _collections.end()) {
        Log::Error(fmt::format("Collection with {} not found", id));
        return nullptr;
    }
    return &*collection;
}

void CollectionsModel::TryUnlockCollections(int levelNumber) {
    // Or-ing keeps the collections unlocked once they are, even if the level number is below the
    // threshold.
    _unlocked |= levelNumber >= _config.completeLevelsToUnlock;
    LogInfo("TryUnlockCollections. Unlock: [{}]. Level Number: [{}]", BoolText(_unlocked), levelNumber);
    Save();
}

void CollectionsModel::TryGiveCard(int levelNumber) {
    // Reset before the early return, so that `WasCardGiven` never reports a card from an earlier
    // call.
    _wasCardGiven = false;
    LogInfo("TryGiveCard. Unlocked: [{}]. Level Number: [{}]", BoolText(_unlocked), levelNumber);
    if (!_unlocked) {
        return;
    }
    // A collection is chosen only when a card is due. The save below happens either way.
    if (CollectionModel* collection = IsCardDue(levelNumber) ? ChooseCollection() : nullptr) {
        GiveCard(*collection, levelNumber);
    }
    Save();
}

bool CollectionsModel::IsCardDue(int levelNumber) const {
    LogInfo("Level Number: [{}]", levelNumber);
    LogInfo("Complete Levels To Unlock: [{}]", _config.completeLevelsToUnlock);
    LogInfo("Last Card Unlock Level: [{}]", _data.lastCardUnlockLevel);
    LogInfo("Levels Interval: [{}]", _config.levelsInterval);
    // A negative last level means that no card has been given yet, so the interval counts from the
    // unlock level. With an unlock at 5 and an interval of 3, the first card is due at level 8; if
    // it is given at 10, the next is due at 13.
    const int base =
        _data.lastCardUnlockLevel < 0 ? _config.completeLevelsToUnlock : _data.lastCardUnlockLevel;
    const bool isDue = levelNumber >= SaturatingAdd(base, _config.levelsInterval);
    LogInfo("Is Card Giving Available: [{}]", BoolText(isDue));
    return isDue;
}

CollectionModel* CollectionsModel::ChooseCollection() {
    // The dereference relies on the first id coming from the same config list that filled
    // `_collections`. A first collection without cards counts as completed and is passed over.
    if (CollectionModel* first = GetCollection(_firstCollectionID); !first->IsCompleted()) {
        return first;
    }
    std::vector<CollectionModel*> uncompleted;
    for (CollectionModel& collection : _collections) {
        if (!collection.IsCompleted()) {
            uncompleted.push_back(&collection);
        }
    }
    if (uncompleted.empty()) {
        LogInfo("All Collections Completed!. Was Uncompleted Collections null: [False]");
        return nullptr;
    }
    return Extensions::Random(uncompleted);
}

void CollectionsModel::GiveCard(CollectionModel& collection, int levelNumber) {
    CardModel& card = *collection.GetCard(RandomClosedCardID(collection));
    LogInfo("Collection to Open ID: [{}]", collection.ID());
    LogInfo("Card to Open ID: [{}]", card.ID());
    // Opened before anything else: the completion test, the counts in the reports and the copies
    // kept for showing all read the state after this.
    card.Open();
    _data.lastCardUnlockLevel = levelNumber;
    _wasCardGiven = true;

    // Only this branch sets the flag. While the intro is disabled, a completing card goes to the
    // simple queue and the flag stays unset, so a later completion can still become the final
    // card.
    if (!_data.isFirstCollectionDone && _config.isCollectionCompletedIntroEnabled &&
        collection.IsCompleted()) {
        _finalCard = card;
        _data.isFirstCollectionDone = true;
    } else {
        _simpleCards.push(card);
    }

    Report("get_card", card);
    // A count of one right after opening means that this card began the collection. In a
    // collection of a single card, all three events are sent.
    if (collection.OpenedCardsCount() == 1) {
        Report("start_new_collection", card);
    }
    if (collection.IsCompleted()) {
        Report("collection_completed", card);
    }
}

// The opened count covers the whole album except locked collections, and the card's position
// counts from 1: index 0 is sent as "1". A card that its collection does not list would be sent as
// "0".
void CollectionsModel::Report(const std::string& action, const CardModel& card) {
    if (const CollectionModel* collection = GetCollection(card.CollectionID())) {
        GameAnalytics::SendCollection(action, collection->ID(), card.ID(),
                                      std::to_string(GetOpenedCardsCount()),
                                      std::to_string(collection->IndexOf(card.ID()) + 1));
    }
}

std::optional<CardModel> CollectionsModel::TryGetNextSimpleCard() {
    if (_simpleCards.empty()) {
        return std::nullopt;
    }
    // Taken out before `pop`, which destroys the front element.
    CardModel card = std::move(_simpleCards.front());
    _simpleCards.pop();
    return card;
}

void CollectionsModel::RemoveNotifiersFromAllCardsInCollection(const std::string& collectionID) {
    if (CollectionModel* collection = GetCollection(collectionID)) {
        collection->RemoveNotifiers();
    }
    Save();
}

void CollectionsModel::OnCardShowed(const CardModel& card) {
    CollectionModel* collection = GetCollection(card.CollectionID());
    // The card passed in may be a copy, as those from the queue are, so the model's own card is
    // looked up and changed.
    if (CardModel* own = collection ? collection->GetCard(card.ID()) : nullptr) {
        own->Show();
    }
}

// Opens the cards of locked collections too. It queues nothing for showing, sends no events and
// leaves the level of the last given card alone.
void CollectionsModel::OpenAllCards() {
    std::ranges::for_each(_collections, &CollectionModel::OpenAllCards);
    Save();
}

void CollectionsModel::Save() {
    _data.SetNewData(*this);
    Saves::Save(_data);
}

} // namespace CardsCollections::Models

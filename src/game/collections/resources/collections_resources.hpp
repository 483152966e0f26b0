#pragma once

#include "game/collections/resources/card_picture.hpp"
#include "game/collections/resources/styles.hpp"

namespace Collections::Data {

struct CardResources {
    std::string id;
    /// A term.
    std::string title;
    CardPicture picture;
    CardStyleResources style;
};

struct CollectionResources {
    std::string id;
    bool isLocked = false;
    /// A term.
    std::string title;
    Engine::Sprite iconSprite;
    Color gradientColorLeft;
    Color gradientColorRight;
    Engine::Sprite bannerSprite;
    /// The ids of its cards, in the order of its page.
    std::vector<std::string> cardsList;
    CollectionStyleResources style;
};

/// The designers' cards and collections.
class CollectionsResources final {
public:
    static constexpr const char* Asset = "collections/collections.json";

    /// Refuses an empty or repeated id, an unknown card, and a first collection that is not listed.
    static CollectionsResources Read(const Engine::JsonReader& json);

    const MenuStyleResources& MenuStyle() const { return _menuStyle; }
    const std::vector<CardResources>& CardsList() const { return _cards; }
    const std::vector<CollectionResources>& CollectionsList() const { return _collections; }
    /// The one that is filled before any other.
    const CollectionResources& FirstCollection() const { return Collection(_firstCollectionID); }

    // These throw for an id that is not listed.
    const CardResources& Card(const std::string& id) const;
    const CollectionResources& Collection(const std::string& id) const;

    // Whether no id is empty, and none is there twice.
    static bool EnsureCardsUniqueIDs(const std::vector<CardResources>& items);
    static bool EnsureCollectionsUniqueIDs(const std::vector<CollectionResources>& items);

private:
    void ReadCards(const Engine::JsonReader& cards, const Engine::JsonReader& styles);
    void ReadCollections(const Engine::JsonReader& collections);
    std::vector<std::string> ReadCardsList(const Engine::JsonReader& list) const;

    MenuStyleResources _menuStyle;
    std::vector<CardResources> _cards;
    std::vector<CollectionResources> _collections;
    std::string _firstCollectionID;
};

} // namespace Collections::Data

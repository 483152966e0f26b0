/*
 * Turns the JSON into lists of cards and collections that refer to each other by id, and checks
 * those ids while reading. The order in `Read` matters: collections look their cards up in the
 * finished card list, and the first collection is looked up among the finished collections.
 * `Require` reports a broken rule on the JSON value that caused it. Afterwards `Card` and
 * `Collection` search the lists and throw for an id they do not hold.
 */
#include "game/collections/resources/collections_resources.hpp"

#include <set>

namespace Collections::Data {
namespace {

using Engine::JsonReader;

template <class Item>
bool HasUniqueIDs(const std::vector<Item>& items) {
    // The views point into the items' own strings, which stay unchanged during the call. For the
    // ids a, b, a the third insert finds its id already present, so the result is false.
    std::set<std::string_view> seen;
    return std::ranges::all_of(
        items, [&](const Item& item) { return !item.id.empty() && seen.insert(item.id).second; });
}

// Null when nothing matches, which lets `Require` use the result as a condition. The pointer is
// into the vector, so it must not be kept while the vector grows.
template <class Item>
const Item* Find(const std::vector<Item>& items, const std::string& id) {
    const auto item = std::ranges::find(items, id, &Item::id);
    return item == items.end() ? nullptr : &*item;
}

template <class Item>
const Item& Get(const std::vector<Item>& items, const std::string& id) {
    if (const Item* item = Find(items, id)) {
        return *item;
    }
    throw std::out_of_range(fmt::format("{} does not list \"{}\"", CollectionsResources::Asset, id));
}

// The value is read as a string for the message, so `id` has to be a text value. A second "fox"
// gives: is "fox", which is repeated.
void Require(bool holds, const JsonReader& id, std::string_view problem) {
    if (!holds) {
        id.Fail(fmt::format("is \"{}\", which {}", id.As<std::string>(), problem));
    }
}

} // namespace

CollectionsResources CollectionsResources::Read(const JsonReader& json) {
    CollectionsResources resources;
    resources._menuStyle = json.Get<MenuStyleResources>("menu_style");
    resources.ReadCards(json["cards"], json["card_styles"]);
    resources.ReadCollections(json["collections"]);

    const JsonReader first = json["first_collection"];
    resources._firstCollectionID = first.As<std::string>();
    Require(Find(resources._collections, resources._firstCollectionID), first,
            "is not among the collections");
    return resources;
}

void CollectionsResources::ReadCards(const JsonReader& cards, const JsonReader& styles) {
    for (const JsonReader& card : cards.Items()) {
        // Serves the fields that are plain text. The style is a name as well, and is looked up
        // among the shared card styles.
        const auto text = [&](std::string_view field) { return card.Get<std::string>(field); };
        _cards.push_back({.id = text("id"),
                          .title = text("title"),
                          .picture = CardPicture::Load(text("level"), text("background")),
                          .style = styles.Get<CardStyleResources>(text("style"))});
        // Checked after each card instead of once at the end, so the card just added is the one at
        // fault and the error lands on its id.
        Require(EnsureCardsUniqueIDs(_cards), card["id"], "is empty or repeated");
    }
}

void CollectionsResources::ReadCollections(const JsonReader& collections) {
    for (const JsonReader& collection : collections.Items()) {
        const bool isLocked = collection.Get("locked", false);
        // A locked collection may leave its art out and then gets an empty sprite, though art that
        // it does name is still read. Any other collection goes on to `ReadArt` even if the field
        // is absent.
        const auto art = [&](std::string_view field) {
            return isLocked && !collection.Has(field) ? Engine::Sprite() : ReadArt(collection[field]);
        };
        _collections.push_back({.id = collection.Get<std::string>("id"),
                                .isLocked = isLocked,
                                .title = collection.Get<std::string>("title"),
                                .iconSprite = art("icon"),
                                .gradientColorLeft = collection.Get<Color>("gradient_left"),
                                .gradientColorRight = collection.Get<Color>("gradient_right"),
                                .bannerSprite = art("banner"),
                                .cardsList = ReadCardsList(collection["cards"]),
                                .style = collection.Get<CollectionStyleResources>("style")});
        Require(EnsureCollectionsUniqueIDs(_collections), collection["id"], "is empty or repeated");
    }
}

std::vector<std::string> CollectionsResources::ReadCardsList(const JsonReader& list) const {
    std::vector<std::string> ids;
    for (const JsonReader& item : list.Items()) {
        const auto id = item.As<std::string>();
        Require(Find(_cards, id), item, "is not among the cards");
        // Runs before the id is added, so it compares only with the earlier ids of this same list.
        // The order of the JSON is kept.
        Require(std::ranges::count(ids, id) == 0, item, "is repeated");
        ids.push_back(id);
    }
    return ids;
}

const CardResources& CollectionsResources::Card(const std::string& id) const {
    return Get(_cards, id);
}

const CollectionResources& CollectionsResources::Collection(const std::string& id) const {
    return Get(_collections, id);
}

bool CollectionsResources::EnsureCardsUniqueIDs(const std::vector<CardResources>& items) {
    return HasUniqueIDs(items);
}

bool CollectionsResources::EnsureCollectionsUniqueIDs(const std::vector<CollectionResources>& items) {
    return HasUniqueIDs(items);
}

} // namespace Collections::Data

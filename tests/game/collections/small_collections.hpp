/*
 * Builds collection data for tests by replacing the collections in the shipped asset and reading
 * the result back from JSON text.
 */
#pragma once

#include "game/collections/resources/collections_resources.hpp"
#include "engine/assets/resources.hpp"

#include <nlohmann/json.hpp>

/// The shipped collections asset with other collections: each is {id, locked, cards}, and the first is filled
/// first.
inline Json
CollectionsAsset(const std::vector<std::tuple<std::string, bool, std::vector<std::string>>>& list) {
    Json asset = Engine::Resources::LoadJson(Collections::Data::CollectionsResources::Asset).Value();
    // The first shipped collection is the pattern for fields that are not replaced. The asset's
    // own cards stay, so the list has to name card IDs found there.
    Json collection = asset["collections"][0];
    asset["collections"] = Json::array();
    for (const auto& [id, locked, cards] : list) {
        collection.update({{"id", id}, {"locked", locked}, {"cards", cards}});
        asset["collections"].push_back(collection);
    }
    // The list must hold at least one collection.
    asset["first_collection"] = std::get<0>(list.front());
    return asset;
}

inline Collections::Data::CollectionsResources ReadCollections(const Json& asset) {
    return Engine::JsonReader::FromText(asset.dump(), "test.json")
        .As<Collections::Data::CollectionsResources>();
}

#pragma once

#include "framework/io/json_fields.hpp"

#include <vector>

namespace Game::Parameterization::ScriptableObjects {

/// When the card collections open, and how often they give a card.
struct CollectionsConfig {
    static constexpr const char* Key = "game_collections_config";

    /// The number of the level at which they open; the first card comes one interval later.
    int completeLevelsToUnlock = 0;
    int levelsInterval = 0;
    std::vector<int> cardLevelIDs;
    /// Whether a banner announces that they are open.
    bool isCollectionsIntroEnabled = false;
    /// Whether the first card to complete a collection gets a window of its own.
    bool isCollectionCompletedIntroEnabled = false;

    void Describe(JsonFields& field) {
        field("collections_levels_to_open", completeLevelsToUnlock);
        field("collections_levels_progression", levelsInterval);
        field("collections_cards_levels", cardLevelIDs);
        field("collections_intro_is_enabled", isCollectionsIntroEnabled);
        field("first_collection_ready_intro_is_enabled", isCollectionCompletedIntroEnabled);
    }
};

} // namespace Game::Parameterization::ScriptableObjects

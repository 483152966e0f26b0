#pragma once

#include "game/collections/windows/common_window.hpp"

class LevelEndFX;

namespace CardsCollections::Views {

class CollectionTile;

/// The banner that announces the collections, once.
class CollectionsUnlockedWindow final : public CommonWindow {
public:
    CollectionsUnlockedWindow(WindowShell shell, std::vector<Ref<CollectionTile>> collectionsTiles,
                              LevelEndFX& fx, Engine::Button& showMeButton);

    Event<> OnAccepted;

    /// Ends when the window is closed.
    Routine Show(Ref<const CollectionsModel> model);

private:
    std::vector<Ref<CollectionTile>> _collectionsTiles;
    Ref<LevelEndFX> _fx;
};

CollectionsUnlockedWindow& MakeCollectionsUnlockedWindow(GameObject& parent);

} // namespace CardsCollections::Views

#pragma once

#include "game/collections/tiles/collection_with_progress_tile.hpp"
#include "game/collections/tiles/tile_grid.hpp"
#include "game/collections/windows/common_window.hpp"

namespace CardsCollections::Views {

/// The album's first sheet: all collections with their progress, or a notice of when they will open.
class CardsCollectionsWindow final : public CommonWindow {
public:
    /// What the sheet shows while the collections are locked, or after.
    struct Face {
        Ref<Engine::Canvas> canvas;
        Ref<Engine::Image> ornament;
        Ref<Engine::Image> headerBackground;
        Ref<Engine::Image> headerBanner;
        Ref<Engine::LocalizedText> title;
    };

    struct Parts {
        Ref<Engine::Image> mainBackground;
        Face locked;
        Face unlocked;
        Ref<Engine::LocalizedText> lockedMessage;
        Ref<SliderWithText> sliderWithText;
    };

    CardsCollectionsWindow(WindowShell shell, Parts parts, RectTransform& tileRoot,
                           Engine::Button& closeButton);

    /// With the collection's id.
    Event<std::string> CollectionClicked;

    void Initialize(const CollectionsResources& resources) override;

    /// Ends when the window is closed.
    Routine Show(Ref<const CollectionsModel> model);
    void UpdateView(const CollectionsModel& model);

private:
    void UpdateTiles(const std::vector<CollectionModel>& collections);
    CollectionWithProgressTile& AddTile(GameObject& cell);
    void ApplyStyle(const Collections::Data::MenuStyleResources& style);

    Parts _parts;
    TileGrid<CollectionWithProgressTile> _tiles;
};

CardsCollectionsWindow& MakeCardsCollectionsWindow(GameObject& parent);

} // namespace CardsCollections::Views

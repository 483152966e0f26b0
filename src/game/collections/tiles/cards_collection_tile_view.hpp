#pragma once

#include "game/collections/tiles/card_tile_view.hpp"
#include "game/collections/tiles/tile_grid.hpp"
#include "engine/ui/recycling_scroll_view.hpp"

namespace CardsCollections::Views {

/// What one page shows. The model and the resources outlive it.
struct CollectionViewModel {
    const CollectionModel* model = nullptr;
    const CollectionsResources* resources = nullptr;
    std::function<void(const CardModel&)> onCardClicked;
};

/// One page of the album: a collection's banner over its cards, each named "card_" and its id.
class CardsCollectionTileView final : public Engine::ScrollCell<CollectionViewModel> {
public:
    struct Parts {
        Ref<Engine::Image> background;
        Ref<Engine::Image> collectionBanner;
        Ref<Engine::Image> ornament;
        Ref<Engine::LocalizedText> title;
    };

    CardsCollectionTileView(Parts parts, RectTransform& tileRoot);

    void UpdateContent(const CollectionViewModel& viewModel) override;
    void UpdatePosition(float position) override;

private:
    void SetCollection(const CollectionModel& model, const CollectionsResources& resources);
    CardTileView& AddTile(GameObject& cell);
    void ApplyStyle(const Collections::Data::CollectionStyleResources& style);

    Parts _parts;
    TileGrid<CardTileView> _tiles;
    std::function<void(const CardModel&)> _cardClicked;
};

/// As high as `viewport`.
CardsCollectionTileView& MakeCollectionPage(GameObject& viewport);

} // namespace CardsCollections::Views

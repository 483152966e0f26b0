/*
 * Fills one page of the album with a collection: banner, title and ornament in the header, and a
 * grid of its cards below. MakeCollectionPage builds the parts once; after that UpdateContent can
 * give the same page another collection, reusing the tiles it has, while UpdatePosition only
 * slides the page sideways. A tap goes from a tile's Clicked to the handler that the latest
 * UpdateContent stored.
 */
#include "game/collections/tiles/cards_collection_tile_view.hpp"

#include "game/collections/tiles/album_sheet.hpp"

namespace CardsCollections::Views {
namespace {

// Where the middle of a page is out of sight, in widths of the view.
constexpr float LeftScrollEnd = -0.5f;
constexpr float RightScrollEnd = 1.5f;

constexpr Vec2 CardCell{288, 352};

} // namespace

CardsCollectionTileView::CardsCollectionTileView(Parts parts, RectTransform& tileRoot)
    : _parts(std::move(parts)), _tiles(tileRoot, CardCell) {}

void CardsCollectionTileView::UpdatePosition(float position) {
    // Position 0.25 gives -0.5 + 0.25 * 2 = 0, the view's left edge. Positions outside 0 to 1 are
    // clamped and leave the page at one of the two ends.
    const float x = Engine::Lerp(LeftScrollEnd, RightScrollEnd, Engine::Clamp01(position));
    // Both anchors have the same x, so the page keeps its own width, while y from 0 to 1 ties its
    // height to the view's.
    Rect().SetAnchors({x, 0}, {x, 1});
}

void CardsCollectionTileView::UpdateContent(const CollectionViewModel& viewModel) {
    _cardClicked = viewModel.onCardClicked;
    SetCollection(*viewModel.model, *viewModel.resources);
}

void CardsCollectionTileView::SetCollection(const CollectionModel& model,
                                            const CollectionsResources& resources) {
    const auto& collection = resources.Collection(model.ID());
    _parts.collectionBanner->SetSprite(collection.bannerSprite);
    _parts.title->SetTerm(collection.title);
    // Has to come before the loop, which indexes a tile for each card. AddTile runs only for tiles
    // that are missing: going from 9 cards to 12 makes three.
    _tiles.Resize(model.CardsCount(), std::bind_front(&CardsCollectionTileView::AddTile, this));
    for (int i = 0; i < model.CardsCount(); ++i) {
        const CardModel& card = model.Cards()[i];
        _tiles[i].Object().SetName("card_" + card.ID());
        _tiles[i].SetCard(card, resources, card.NotificationEnabled());
    }
    ApplyStyle(collection.style);
}

CardTileView& CardsCollectionTileView::AddTile(GameObject& cell) {
    CardTileView& tile = MakeCardTile(cell, "card", CardTileView::Size::OnPage);
    // Captures the page and not the handler, so tiles made for an earlier collection call the
    // current `_cardClicked`. Subscribing here, once for each new tile, keeps a reused tile from
    // reporting a tap twice.
    tile.Clicked.Subscribe(*this, [this](const CardModel& card) { _cardClicked(card); });
    return tile;
}

void CardsCollectionTileView::ApplyStyle(const Collections::Data::CollectionStyleResources& style) {
    _parts.background->SetColor(style.windowBgColor);
    _parts.ornament->SetSprite(style.headerOrnament);
}

CardsCollectionTileView& MakeCollectionPage(GameObject& viewport) {
    RectTransform& page = AddRect(viewport, "page").At(Anchor::Center, {0, 0}, {SheetSize.x, 0});
    RectTransform& header = AddHeader(page);
    const CardsCollectionTileView::Parts parts{.background = MakeSheet(page),
                                               .collectionBanner = MakeArt(header),
                                               .ornament = MakeArt(AddRect(header, "ornament")),
                                               .title = MakeHeaderTitle(header)};
    return page.Add<CardsCollectionTileView>(parts, AddRect(page, "cards").Stretch({30, 40, 30, 286}));
}

} // namespace CardsCollections::Views

#pragma once

#include "game/collections/tiles/cards_collection_tile_view.hpp"

namespace CardsCollections::Views {

struct CollectionContext {
    int selectedIndex = -1;
};

/// The pages of the album, of which one is selected. The last is followed by the first.
class CollectionsScrollView final : public Engine::RecyclingScrollView<CollectionViewModel> {
public:
    explicit CollectionsScrollView(Engine::Scroller& scroller);

    Event<int> SelectionChanged;

    void UpdateData(std::vector<CollectionViewModel> items);

    /// Does nothing for the page that is selected already.
    void SelectCell(int index, bool withAnimation);
    void SelectNextCell() { SelectCell(_context.selectedIndex + 1, true); }
    void SelectPrevCell() { SelectCell(_context.selectedIndex - 1, true); }

private:
    Engine::ScrollCell<CollectionViewModel>& MakeCell() override { return MakeCollectionPage(Object()); }
    void UpdateSelection(int index);

    Ref<Engine::Scroller> _scroller;
    CollectionContext _context;
};

} // namespace CardsCollections::Views

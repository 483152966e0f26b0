/*
 * Ties the recycled pages to a scroller. The scroller reports positions and selections, and
 * SelectCell sends it to a page; either way a new selection passes through UpdateSelection, which
 * stores it, refreshes the pages and tells the listeners.
 */
#include "game/collections/tiles/collections_scroll_view.hpp"

namespace CardsCollections::Views {
namespace {

constexpr float ScrollSeconds = 0.35f;

} // namespace

CollectionsScrollView::CollectionsScrollView(Engine::Scroller& scroller) : _scroller(scroller) {
    scroller.ValueChanged.Subscribe(*this, &CollectionsScrollView::UpdatePosition);
    scroller.SelectionChanged.Subscribe(*this, &CollectionsScrollView::UpdateSelection);
}

void CollectionsScrollView::UpdateData(std::vector<CollectionViewModel> items) {
    // The contents go first, so that ItemCount() below counts the new items.
    UpdateContents(std::move(items));
    _scroller->SetTotalCount(ItemCount());
}

void CollectionsScrollView::SelectCell(int index, bool withAnimation) {
    if (index != _context.selectedIndex) {
        // Makes the pages a ring: of 5 pages, index 5 becomes 0 and -1 becomes 4.
        const int page = Engine::WrapIndex(index, ItemCount());
        // The selection changes at once, before the scrolling, so listeners don't wait for the
        // animation.
        UpdateSelection(page);
        _scroller->ScrollTo(page, withAnimation ? ScrollSeconds : 0, Ease::OutCubic);
    }
}

void CollectionsScrollView::UpdateSelection(int index) {
    _context.selectedIndex = index;
    Refresh();
    SelectionChanged.Raise(index);
}

} // namespace CardsCollections::Views

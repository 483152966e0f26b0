/*
 * Pages through the unlocked collections, with arrows, a page number and a close button around
 * them. Show picks the first page to be seen, and UpdateView loads the pages into the scroll view
 * and selects it. Each change of selection, by arrow or by scrolling, comes back through
 * UpdateScrollPosition, which remembers the page, rewrites the number and raises PageChanged.
 * `_tiles` has to match the scroll view's items, since the selected index is looked up in it.
 */
#include "game/collections/windows/cards_collection_window.hpp"

#include "game/collections/tiles/album_sheet.hpp"
#include "toolkit/kit/popup_frame.hpp"

namespace CardsCollections::Views {
namespace {

/// From the sheet's lower edge.
constexpr float ArrowsY = -92;
// To the left and right of the page number, which is 260 wide and so reaches 130 from the middle.
constexpr float ArrowsX = 230;

CollectionsScrollView& MakeScrollView(GameObject& parent) {
    // The width of 0 is added to anchors at the left and right edges, so the viewport is as wide
    // as its parent, while its height is the sheet's.
    RectTransform& viewport = AddRect(parent, "pages")
                                  .At(Anchor::Center, SheetPosition, {0, SheetSize.y})
                                  .SetAnchors(Anchor::Left, Anchor::Right);
    viewport.Add<Engine::TouchArea>();
    return viewport.Add<CollectionsScrollView>(viewport.Add<Engine::Scroller>());
}

Engine::Button& MakeArrow(GameObject& parent, std::string name, const std::string& icon, float x) {
    RectTransform& rect =
        AddRect(parent, std::move(name)).At(Anchor::Bottom, {x, ArrowsY}, Kit::Sizes().iconButton);
    return Kit::MakeIconButton(rect, icon).button;
}

} // namespace

CardsCollectionWindow::CardsCollectionWindow(WindowShell shell, Parts parts)
    : CommonWindow(std::move(shell)), _parts(std::move(parts)) {
    CloseOn(_parts.closeButton->Clicked);
    // The arrows act on the scroll view directly; the window learns of the new page from
    // SelectionChanged, just as it does for a swipe.
    _parts.scrollLeftButton->Clicked.Subscribe(*_parts.scrollView, &CollectionsScrollView::SelectPrevCell);
    _parts.scrollRightButton->Clicked.Subscribe(*_parts.scrollView, &CollectionsScrollView::SelectNextCell);
    _parts.scrollView->SelectionChanged.Subscribe(*this, &CardsCollectionWindow::UpdateScrollPosition);
}

Routine CardsCollectionWindow::Show(Ref<const CollectionsModel> model, std::string collectionID) {
    // Kept so that UpdateView can build the pages again later without being given the model.
    _collectionsModel = model;
    const std::vector<CollectionViewModel> pages = Pages();
    // With every collection locked there is nothing to show, and the routine ends without opening
    // the window.
    if (pages.empty()) {
        co_return;
    }
    const auto page =
        std::ranges::find(pages, collectionID, [](const auto& each) { return each.model->ID(); });
    // The position counts unlocked collections only: if the second of three is locked, the third
    // is page 1. An id that is unknown or locked isn't among the pages and leads to page 0.
    _scrollPosition = page == pages.end() ? 0 : static_cast<int>(page - pages.begin());
    UpdateView();
    Open(true);
    co_await UntilClosed();
}

void CardsCollectionWindow::UpdateView() {
    // Must be set before SelectCell, which raises SelectionChanged on the spot and so has
    // UpdateScrollPosition read `_tiles`.
    _tiles = Pages();
    if (!_tiles.empty()) {
        _parts.scrollView->UpdateData(_tiles);
        _parts.scrollView->SelectCell(_scrollPosition, false);
        // A single page has nowhere to go, so the canvas that holds both arrows is switched off.
        _parts.scrollButtons->SetEnabled(_tiles.size() > 1);
    }
}

std::vector<CollectionViewModel> CardsCollectionWindow::Pages() {
    if (!_collectionsModel) {
        return {};
    }
    std::vector<CollectionViewModel> pages;
    for (const CollectionModel& collection : _collectionsModel->Collections()) {
        if (!collection.IsLocked()) {
            // Stores the address of the collection and not a copy, so the model has to outlive the
            // pages made from it.
            pages.push_back(
                {&collection, &Resources(), [this](const CardModel& card) { CardClicked.Raise(card); }});
        }
    }
    return pages;
}

void CardsCollectionWindow::UpdateScrollPosition(int newPosition) {
    _scrollPosition = newPosition;
    // Positions start at 0 and the text at 1: position 0 of 4 pages reads "1/4".
    _parts.pages->SetText(fmt::format("{}/{}", newPosition + 1, _tiles.size()));
    PageChanged.Raise(_tiles[newPosition].model->ID());
}

CardsCollectionWindow& MakeCardsCollectionWindow(GameObject& parent) {
    const WindowShell shell = MakeWindowShell(parent, "album_pages");
    CollectionsScrollView& scrollView = MakeScrollView(*shell.content);
    // What stays in place while the pages slide.
    RectTransform& sheet = AddSheetRect(*shell.content);
    // The arrows get a rectangle of their own, so that one canvas hides them together; the number
    // and the close button stay outside it.
    RectTransform& arrows = AddRect(sheet, "arrows");
    RectTransform& number = AddRect(sheet, "page_number").At(Anchor::Bottom, {0, ArrowsY}, {260, 100});
    return shell.canvas->Object().Add<CardsCollectionWindow>(
        shell, CardsCollectionWindow::Parts{
                   .scrollView = scrollView,
                   .scrollButtons = arrows.Add<Engine::Canvas>(),
                   .scrollLeftButton = MakeArrow(arrows, "previous_page", "arrow_left", -ArrowsX),
                   .scrollRightButton = MakeArrow(arrows, "next_page", "arrow_right", ArrowsX),
                   .pages = Kit::MakeText(number, "", Kit::TitleText(Kit::Palette().cream)),
                   .closeButton = Kit::MakeCloseButton(sheet),
               });
}

} // namespace CardsCollections::Views

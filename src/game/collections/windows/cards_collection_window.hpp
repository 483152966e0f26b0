#pragma once

#include "game/collections/tiles/collections_scroll_view.hpp"
#include "game/collections/windows/common_window.hpp"

namespace CardsCollections::Views {

/// Pages through the collections that are not locked.
class CardsCollectionWindow final : public CommonWindow {
public:
    struct Parts {
        Ref<CollectionsScrollView> scrollView;
        /// Holds the arrows.
        Ref<Engine::Canvas> scrollButtons;
        Ref<Engine::Button> scrollLeftButton;
        Ref<Engine::Button> scrollRightButton;
        Ref<Engine::Text> pages;
        Ref<Engine::Button> closeButton;
    };

    CardsCollectionWindow(WindowShell shell, Parts parts);

    Event<CardModel> CardClicked;
    /// With the id of the collection on the new page.
    Event<std::string> PageChanged;

    /// Ends when the window is closed. It opens on the first page for a collection that has none, and not
    /// at all when there is no page.
    Routine Show(Ref<const CollectionsModel> model, std::string collectionID);
    /// Does nothing before the first `Show`.
    void UpdateView();

private:
    std::vector<CollectionViewModel> Pages();
    void UpdateScrollPosition(int newPosition);

    Parts _parts;
    Ref<const CollectionsModel> _collectionsModel;
    std::vector<CollectionViewModel> _tiles;
    int _scrollPosition = 0;
};

CardsCollectionWindow& MakeCardsCollectionWindow(GameObject& parent);

} // namespace CardsCollections::Views

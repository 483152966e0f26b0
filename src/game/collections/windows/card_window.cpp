/*
 * Shows a single enlarged card that any tap dismisses. MakeCardWindow lays a button behind the
 * card, and the constructor makes both that button and the card's own close the window. Show fills
 * the card before opening, so the window never opens with the previous one.
 */
#include "game/collections/windows/card_window.hpp"

#include "game/collections/tiles/card_tile_view.hpp"
#include "toolkit/kit/pop_in_animation.hpp"

namespace CardsCollections::Views {

CardWindow::CardWindow(WindowShell shell, CardTileView& cardTile, Engine::Button& backgroundButton)
    : CommonWindow(std::move(shell)), _cardTile(cardTile) {
    CloseOn(backgroundButton.Clicked);
    // A tap on the card goes to the card's button and not to the background, so it needs closing
    // of its own.
    CloseOn(cardTile.Object().Get<Engine::Button>().Clicked);
}

Routine CardWindow::Show(CardModel card) {
    _cardTile->SetCard(card, Resources(), false);
    Open(true);
    // Nothing is awaited, so a caller that awaits Show goes on while the card is still up.
    co_return;
}

CardWindow& MakeCardWindow(GameObject& parent) {
    const WindowShell shell = MakeWindowShell(parent, "card_window");
    auto& background = AddRect(*shell.content, "background").Add<Engine::Button>();
    RectTransform& holder = AddRect(*shell.content, "card").Stretch({.bottom = 60});
    holder.Add<Kit::PopInAnimation>(0.5f);
    return shell.canvas->Object().Add<CardWindow>(
        shell, MakeCardTile(holder, "close", CardTileView::Size::Enlarged), background);
}

} // namespace CardsCollections::Views

#pragma once

#include "game/collections/windows/common_window.hpp"

namespace CardsCollections::Views {

class CardTileView;

/// One card, enlarged. A tap anywhere closes it.
class CardWindow final : public CommonWindow {
public:
    CardWindow(WindowShell shell, CardTileView& cardTile, Engine::Button& backgroundButton);

    /// Ends as soon as the window is open.
    Routine Show(CardModel card);

private:
    Ref<CardTileView> _cardTile;
};

CardWindow& MakeCardWindow(GameObject& parent);

} // namespace CardsCollections::Views

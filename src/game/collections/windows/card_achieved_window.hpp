#pragma once

#include "game/collections/windows/common_window.hpp"

class LevelEndFX;

namespace CardsCollections::Views {

class CardTileView;

/// Presents a card that has just been won.
class CardAchievedWindow final : public CommonWindow {
public:
    /// The last card of a collection gets a grander window.
    enum class Occasion { NewCard, LastCard };

    CardAchievedWindow(WindowShell shell, CardTileView& cardTile, LevelEndFX& fx, Engine::Button& getButton,
                       Engine::Button& closeButton);

    /// The player wants to see the card in the album.
    Event<CardModel> OnAccepted;

    /// Ends when the window is closed.
    Routine Show(CardModel card);

private:
    Ref<CardTileView> _cardTile;
    Ref<LevelEndFX> _fx;
    std::optional<CardModel> _card;
};

CardAchievedWindow& MakeCardAchievedWindow(GameObject& parent, CardAchievedWindow::Occasion occasion);

} // namespace CardsCollections::Views

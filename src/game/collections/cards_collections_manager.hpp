#pragma once

#include "game/collections/models/collections_model.hpp"
#include "game/collections/resources/collections_resources.hpp"
#include "engine/scene/component.hpp"

namespace UI {
struct Hud;
}

namespace CardsCollections::Views {

class CardAchievedWindow;
class CardsCollectionsWindow;
class CardsCollectionWindow;
class CardWindow;
class CollectionsButton;
class CollectionsUnlockedWindow;
class TutorialWindow;

/// Runs the card collections: it follows the levels to give cards, shows them after the win, and leads the
/// player through the album's windows.
class CardsCollectionsManager final : public Engine::Component {
public:
    /// The windows are in their order from back to front.
    struct Parts {
        Ref<CollectionsButton> openButton;
        Ref<CollectionsUnlockedWindow> collectionsUnlockedWindow;
        Ref<TutorialWindow> tutorialWindow;
        Ref<CardsCollectionsWindow> collectionsWindow;
        Ref<CardsCollectionWindow> collectionWindow;
        Ref<CardAchievedWindow> cardAchievedWindow;
        Ref<CardAchievedWindow> lastCardAchievedWindow;
        Ref<CardWindow> cardWindow;
    };

    CardsCollectionsManager(Collections::Data::CollectionsResources resources, Parts parts);

    /// Begins to follow the levels, once the game's scene is ready.
    void Initialize();
    /// After the level controller has started a level.
    void StartLevel();

    /// By the last win.
    bool WasCardGiven() const { return _collectionsModel.WasCardGiven(); }

    void OpenCollectionsWindow();
    void OpenCollectionsScrollWindow(const std::string& collectionID);
    /// The player has seen that collection's page, so its red dots go.
    void OpenCardsInCollection(const std::string& collectionID);
    void OpenCardWindow(const Models::CardModel& card);
    /// Has the album open at this card when all of the win's cards have been shown.
    void ShowCard(const Models::CardModel& card) { _cardToShowOnFinish = card; }

    /// For debugging.
    void OpenAllCards();

private:
    void Awake() override;
    Routine InitializeWithDelay();
    Routine ProcessLevelStart();
    Routine ProcessLevelEnd();

    void UpdateButtonState();
    void UpdateAllWindows();
    void PreloadOpenedCards() const;

    Collections::Data::CollectionsResources _resources;
    Parts _parts;
    Models::CollectionsModel _collectionsModel;
    /// Whether the collections were open when the banner last had its turn.
    bool _lastUnlockedState;
    std::optional<Models::CardModel> _cardToShowOnFinish;
};

/// With its windows, and its button on the HUD.
CardsCollectionsManager& MakeCardsCollections(const UI::Hud& hud);

} // namespace CardsCollections::Views

/*
 * Ties the collections model to the flow of levels and to the album's windows. Awake wires the
 * windows' events. Once the scene is ready, the level events unlock collections and give cards,
 * and a job after the level's start may show the unlock banner. StartLevel adds a step after the
 * win, which shows the new cards one by one and then opens the album if a card was accepted.
 * Changes to the model reach the red dots through the update methods, so code that alters
 * notifications has to call one of them.
 */
#include "game/collections/cards_collections_manager.hpp"

#include "game/analysis/game_analytics.hpp"
#include "game/collections/tiles/collections_button.hpp"
#include "game/collections/windows/card_achieved_window.hpp"
#include "game/collections/windows/card_window.hpp"
#include "game/collections/windows/cards_collection_window.hpp"
#include "game/collections/windows/cards_collections_window.hpp"
#include "game/collections/windows/collections_unlocked_window.hpp"
#include "game/collections/windows/tutorial_window.hpp"
#include "game/flow/game_scene_state.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/level/levels_manager.hpp"
#include "game/modes/gameplay_strategy.hpp"
#include "framework/core/delayed_action.hpp"
#include "framework/logging/log.hpp"
#include "framework/rating/rate_us.hpp"
#include "framework/ui/safe_area_banner_tracker.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/bool_text.hpp"
#include "engine/core/saturating.hpp"

namespace CardsCollections::Views {
namespace {

using Engine::BoolText;
using Gameplay::GameplayController;

constexpr int RefreshDelayFrames = 3;

int LevelNumber() {
    return Gameplay::LevelsManager::Instance().LevelNumber();
}

} // namespace

// The order of the fields matters here: the model is built from the stored resources, and the last
// state is read from the model. That state starts from the saved flag, so collections opened in an
// earlier session bring no banner.
CardsCollectionsManager::CardsCollectionsManager(CollectionsResources resources, Parts parts)
    : _resources(std::move(resources)),
      _parts(std::move(parts)),
      _collectionsModel(_resources),
      _lastUnlockedState(_collectionsModel.Data().isUnlocked) {}

void CardsCollectionsManager::Awake() {
    _parts.openButton->Clicked.Subscribe(*this, &CardsCollectionsManager::OpenCollectionsWindow);
    UpdateButtonState();

    _parts.collectionsUnlockedWindow->Initialize(_resources);
    // Accepting the banner leads to the tutorial, which is given the open button's place and is
    // hidden again when the collections window opens.
    _parts.collectionsUnlockedWindow->OnAccepted.Subscribe(
        *this, [this] { _parts.tutorialWindow->Show(_parts.openButton->Rect()); });

    _parts.collectionsWindow->Initialize(_resources);
    _parts.collectionsWindow->CollectionClicked.Subscribe(
        *this, &CardsCollectionsManager::OpenCollectionsScrollWindow);

    _parts.collectionWindow->Initialize(_resources);
    _parts.collectionWindow->PageChanged.Subscribe(*this, &CardsCollectionsManager::OpenCardsInCollection);
    _parts.collectionWindow->CardClicked.Subscribe(*this, &CardsCollectionsManager::OpenCardWindow);

    // Both windows share one handler. Accepting a card just stores it for the end of
    // ProcessLevelEnd, and a card accepted later replaces an earlier one.
    for (const Ref<CardAchievedWindow>& window : {_parts.cardAchievedWindow, _parts.lastCardAchievedWindow}) {
        window->Initialize(_resources);
        window->OnAccepted.Subscribe(*this, &CardsCollectionsManager::ShowCard);
    }
    _parts.cardWindow->Initialize(_resources);
    // Covers the cards that are already open when the scene starts; those given later are
    // preloaded as they come.
    PreloadOpenedCards();
}

void CardsCollectionsManager::Initialize() {
    StartRoutine(InitializeWithDelay());
}

// Level events that fire before the scene is ready are not followed, as the subscriptions are made
// after the wait.
Routine CardsCollectionsManager::InitializeWithDelay() {
    co_await WaitUntil(Gameplay::Core::GameSceneState::IsReady);
    // The level's index grows between the two events, so both rules are told of the next level.
    GameplayController::OnLevelPreCompleted().Subscribe(
        *this, [this] { _collectionsModel.TryUnlockCollections(Engine::SaturatingAdd(LevelNumber(), 1)); });
    // When level 7 is won, the event above still reads 7 and passes 8, while by now LevelNumber
    // gives 8 by itself. Adding 1 here as well would skip a level.
    GameplayController::OnLevelCompleted().Subscribe(*this, [this] {
        _collectionsModel.TryGiveCard(LevelNumber());
        PreloadOpenedCards();
    });
    GameplayController::Instance().SetAfterLevelStartJob(
        [self = Ref<CardsCollectionsManager>(*this)] { return self->ProcessLevelStart(); });
}

// The step goes to the strategy that the controller holds at this moment, so the strategy has to
// be in place before the call.
void CardsCollectionsManager::StartLevel() {
    GameplayController::Instance().GameplayStrategy()->AddPostWinStep(
        [self = Ref<CardsCollectionsManager>(*this)] { return self->ProcessLevelEnd(); });
}

Routine CardsCollectionsManager::ProcessLevelStart() {
    const bool hasIntro = _collectionsModel.Config().isCollectionsIntroEnabled;
    Log::Info("ProcessLevelStart",
              fmt::format("[{}], [{}], [{}]", BoolText(hasIntro), BoolText(!_lastUnlockedState),
                          BoolText(_collectionsModel.Unlocked())));
    // The banner needs the intro switched on and a change from locked to open since the last turn.
    // The unlock rule runs as a level ends, so the banner comes at the start of the next one.
    if (hasIntro && !_lastUnlockedState && _collectionsModel.Unlocked()) {
        co_await StartRoutine(_parts.collectionsUnlockedWindow->Show(_collectionsModel));
    }
    // Brought up to date whether or not the banner was shown, so that one unlocking counts once.
    _lastUnlockedState = _collectionsModel.Unlocked();
}

Routine CardsCollectionsManager::ProcessLevelEnd() {
    Log::Info("ProcessLevelEnd");
    // Cards from this queue go before the simple ones. Waiting for each window keeps the next from
    // opening over it, and the loop ends when the model has no further card to hand out.
    while (const auto card = _collectionsModel.TryGetNextFinalCard()) {
        Log::Info("ProcessLevelEnd", "TryGetNextFinalCard");
        co_await StartRoutine(_parts.lastCardAchievedWindow->Show(*card));
    }
    while (const auto card = _collectionsModel.TryGetNextSimpleCard()) {
        // Checked again before each card, so that no card window opens while a rating review is
        // under way.
        co_await WaitWhile([] { return ExQiv::Rating::RateUs::Instance().IsReviewing(); });
        Log::Info("ProcessLevelEnd", "TryGetNextSimpleCard");
        co_await StartRoutine(_parts.cardAchievedWindow->Show(*card));
    }
    // The exchange empties the slot, so the album does not open by itself again after the next
    // win.
    if (const auto card = std::exchange(_cardToShowOnFinish, std::nullopt)) {
        Log::Info("ProcessLevelEnd", "OpenCollectionsScrollWindow");
        OpenCollectionsScrollWindow(card->CollectionID());
        // The page was started without waiting, and the routine waits for the list of collections
        // behind it. The step thus lasts until the list is done, not just the page.
        co_await StartRoutine(_parts.collectionsWindow->Show(_collectionsModel));
    }
    // Cards that were won but not looked at still have their notification, so the button's dot is
    // refreshed last.
    UpdateButtonState();
}

void CardsCollectionsManager::OpenCollectionsWindow() {
    _parts.tutorialWindow->Hide();
    GameAnalytics::SendCollection("opened", "", "", "", "");
    StartRoutine(_parts.collectionsWindow->Show(_collectionsModel));
}

void CardsCollectionsManager::OpenCollectionsScrollWindow(const std::string& collectionID) {
    StartRoutine(_parts.collectionWindow->Show(_collectionsModel, collectionID));
    OpenCardsInCollection(collectionID);
}

void CardsCollectionsManager::OpenCardsInCollection(const std::string& collectionID) {
    Log::Info("OpenCardsInCollection");
    _collectionsModel.RemoveNotifiersFromAllCardsInCollection(collectionID);
    // The model is cleared at once, but the windows and the button are redrawn three frames later.
    DelayedAction::ByFrames(*this, RefreshDelayFrames, [this] { UpdateAllWindows(); });
}

void CardsCollectionsManager::OpenCardWindow(const CardModel& card) {
    _collectionsModel.Report("card_clicked", card);
    UpdateAllWindows();
    StartRoutine(_parts.cardWindow->Show(card));
}

void CardsCollectionsManager::OpenAllCards() {
    _collectionsModel.OpenAllCards();
    // Has to follow the opening, because the preload passes over cards that are not open.
    PreloadOpenedCards();
    UpdateAllWindows();
}

void CardsCollectionsManager::UpdateButtonState() {
    // One dot stands for the whole album: a single collection with a notification is enough to
    // light it.
    _parts.openButton->SetRedDotActive(
        std::ranges::any_of(_collectionsModel.Collections(), &CollectionModel::HasNotifications));
}

void CardsCollectionsManager::UpdateAllWindows() {
    UpdateButtonState();
    _parts.collectionsWindow->UpdateView(_collectionsModel);
    _parts.collectionWindow->UpdateView();
}

void CardsCollectionsManager::PreloadOpenedCards() const {
    for (const CollectionModel& collection : _collectionsModel.Collections()) {
        for (const CardModel& card : collection.Cards()) {
            if (card.IsOpened()) {
                _resources.Card(card.ID()).picture.Preload();
            }
        }
    }
}

// The initialisers run in the order in which they are written, so the windows are made from back
// to front. Keep that order in step with the fields of Parts.
CardsCollectionsManager& MakeCardsCollections(const UI::Hud& hud) {
    using enum CardAchievedWindow::Occasion;
    GameObject& root = Kit::MakeCanvas("cards_collections", Kit::SortOrder::Windows).Object();
    GameObject& safe = ExQiv::UI::Areas::MakeSafeContent(root).Object();
    return root.Add<CardsCollectionsManager>(
        Engine::Resources::Load<CollectionsResources>(CollectionsResources::Asset),
        CardsCollectionsManager::Parts{
            .openButton = MakeCollectionsButton(hud),
            .collectionsUnlockedWindow = MakeCollectionsUnlockedWindow(safe),
            .tutorialWindow = MakeTutorialWindow(safe),
            .collectionsWindow = MakeCardsCollectionsWindow(safe),
            .collectionWindow = MakeCardsCollectionWindow(safe),
            .cardAchievedWindow = MakeCardAchievedWindow(safe, NewCard),
            .lastCardAchievedWindow = MakeCardAchievedWindow(safe, LastCard),
            .cardWindow = MakeCardWindow(safe),
        });
}

} // namespace CardsCollections::Views

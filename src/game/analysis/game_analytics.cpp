/*
 * Turns level flow, hints, skins and card collections into analytics events. Initialize stores the
 * skins and the cards manager in the shared State and subscribes to the level signals, so it has
 * to run before anything that reads the theme or the card. A win passes through two stages: the
 * pre-completed signal builds the event and the post-completed signal sends it. The count of
 * losses lives in a saved block, grows with each failed level, returns to 0 on a win and yields
 * the try number.
 */
#include "game/analysis/game_analytics.hpp"

#include "game/analysis/analytics_data.hpp"
#include "game/analysis/custom_global_parameters_setter.hpp"
#include "game/bands/band_controller.hpp"
#include "game/collections/cards_collections_manager.hpp"
#include "game/flow/game_starter.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/io/level_close_data.hpp"
#include "game/level/levels_manager.hpp"
#include "game/modes/gameplay_strategy.hpp"
#include "game/skins/background_skins_manager.hpp"
#include "game/skins/in_game_background_skins.hpp"
#include "framework/core/session_info.hpp"
#include "framework/io/saves.hpp"
#include "framework/logging/log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/core/store.hpp"

namespace Analysis::GameAnalytics {
namespace {

using Analytics::Firebase::SendEvent;
using ExQiv::Analysis::AnalyticsEvent;
using Gameplay::GameplayController;
namespace Names = ExQiv::Analysis::AnalyticsEventsNames;

constexpr int GameLoadedStep = 15;

// Shared by the functions of this namespace. The two references are empty until Initialize sets
// them; GetThemeName and CardGiven need them set.
struct State {
    Ref<Gameplay::Skins::InGameBackgroundSkins> skins;
    Ref<CardsCollections::Views::CardsCollectionsManager> cards;
    Game::Analysis::CustomGlobalParametersSetter globalParameters;
    /// A win is described before the level's index moves on, and sent once its card is known.
    std::optional<AnalyticsEvent> levelCompletedEvent;
    // The won level's number, kept beside the event because the AppsFlyer reports also go out
    // after the win has been processed.
    int levelNumber = 0;
};

/// What "level_finish" tells of the way an attempt went.
struct Attempt {
    int time;
    bool wasHintActivated;
    std::string theme;
    int cancelCount;
};

State& Self() {
    return Engine::Static<State>();
}

const Gameplay::LevelsManager& Levels() {
    return Gameplay::LevelsManager::Instance();
}

AnalyticsData& Data() {
    return Saves::GetOrDefault<AnalyticsData>(DB_NAME);
}

// A negative saved count reads as 0, so the try number is at least 1.
int Losses() {
    return std::max(Data().currentLevelLossesCount, 0);
}

void SaveLosses(int losses) {
    Data().currentLevelLossesCount = losses;
    Saves::Save(Data());
}

// Counts from 1: after two losses the current attempt is try 3. The saturating sum stays at the
// greatest int instead of overflowing.
int TryNumber() {
    return Engine::SaturatingAdd(Losses(), 1);
}

int CardGiven() {
    return Self().cards->WasCardGiven() ? 1 : 0;
}

// Reads the levels manager at the moment of the call, so an event about the level just played has
// to be built before the index moves on.
AnalyticsEvent WithLevel(AnalyticsEvent event) {
    return event.WithParameter("level_number", Levels().LevelNumber())
        .WithParameter("level_name", Levels().LevelID())
        .WithParameter("level_type", GetLevelType());
}

// Shared by the finish events of the running level and of a closed one, so that both carry the
// same parameters in the same order. "get_card" is left to the callers, since a win learns its
// value only later.
AnalyticsEvent WithFinish(AnalyticsEvent event, const std::string& result, const Attempt& attempt) {
    return event.WithParameter("level_mode", GetLevelMode())
        .WithParameter("result", result)
        .WithParameter("time", attempt.time)
        .WithParameter("hint_use", attempt.wasHintActivated ? 1 : 0)
        .WithParameter("theme", attempt.theme)
        .WithParameter("cancel_count", attempt.cancelCount)
        .WithParameter("try_number", TryNumber());
}

AnalyticsEvent CurrentLevelFinish(const std::string& result) {
    return WithFinish(WithLevel(AnalyticsEvent(Names::LevelFinish)), result,
                      {.time = GetLevelTime(),
                       .wasHintActivated = GameplayController::Instance().WasHintActivated(),
                       .theme = GetThemeName(),
                       .cancelCount = Gameplay::BandController::Instance().BandsCutsAmount()});
}

void SendLevelStart() {
    SendEvent(WithLevel(AnalyticsEvent(Names::LevelStart))
                  .WithParameter("theme", GetThemeName())
                  .WithParameter("level_mode", GetLevelMode()));
}

// The event is built before the losses are cleared, because "try_number" is read from them: a win
// after two losses reports 3, while the reverse order would report 1.
void SaveLevelCompletedData() {
    const bool wasSkipped = GameplayController::Instance().GameplayStrategy()->IsSkipped();
    Self().levelCompletedEvent = CurrentLevelFinish(wasSkipped ? "skip" : "win");
    Self().levelNumber = Levels().LevelNumber();
    SaveLosses(0);
}

void SendLevelCompleted() {
    // The exchange empties the slot as it takes the event, so a post-completed signal without a
    // fresh win before it sends nothing.
    if (auto event = std::exchange(Self().levelCompletedEvent, std::nullopt)) {
        SendEvent(event->WithParameter("get_card", CardGiven()));
        Analytics::AppsFlyer::SendLevelCompleted(Self().levelNumber);
        Analytics::AppsFlyer::SendNewLevel(Self().levelNumber);
    }
}

// The event goes out before the count is raised: the first loss reports try 1, and the next
// attempt reports 2.
void SendLevelFailed() {
    SendLevelFinish("lose");
    SaveLosses(Engine::SaturatingAdd(Losses(), 1));
}

} // namespace

void Initialize(Gameplay::Skins::InGameBackgroundSkins& inGameBackgroundSkins,
                CardsCollections::Views::CardsCollectionsManager& cardsCollectionsManager) {
    Self().skins = inGameBackgroundSkins;
    Self().cards = cardsCollectionsManager;
    // Registered ahead of the technical event below, so that the setter is already in place when
    // it is sent.
    Analytics::RegisterCustomGlobalParametersSetter(Self().globalParameters);
    Analytics::SendTechnical(GameLoadedStep, "game_loaded", ExQiv::Core::SessionInfo::IsFirstSession());
    Log::Info("GameAnalytics");

    // The controller is passed as the owner of all four subscriptions, so it must exist before
    // Initialize runs.
    const Engine::Owner& scene = GameplayController::Instance();
    GameplayController::OnLevelStarted().Subscribe(scene, SendLevelStart);
    GameplayController::OnLevelPreCompleted().Subscribe(scene, SaveLevelCompletedData);
    GameplayController::OnLevelPostCompleted().Subscribe(scene, SendLevelCompleted);
    GameplayController::OnLevelFailed().Subscribe(scene, SendLevelFailed);
}

// Leaves the count of losses as it is; SendLevelFailed raises it itself after this call.
void SendLevelFinish(const std::string& result) {
    SendEvent(CurrentLevelFinish(result).WithParameter("get_card", 0));
}

// Level, time, hint, theme and cancels come from the saved data. WithFinish still asks the running
// game for the mode and the saved losses for the try number, so the gameplay controller has to
// exist.
void SendLevelClosed(const Gameplay::IO::LevelCloseData& levelClosedData) {
    const AnalyticsEvent level = AnalyticsEvent(Names::LevelFinish)
                                     .WithParameter("level_number", levelClosedData.levelNumber)
                                     .WithParameter("level_name", levelClosedData.levelName)
                                     .WithParameter("level_type", levelClosedData.levelType);
    const Attempt attempt{.time = levelClosedData.time,
                          .wasHintActivated = levelClosedData.wasHintActivated,
                          .theme = levelClosedData.themeName,
                          .cancelCount = levelClosedData.cancelsCount};
    SendEvent(WithFinish(level, "leave", attempt).WithParameter("get_card", 0));
}

// The card is asked of the cards manager here, so Initialize must have run. Neither the losses nor
// a stored win event is touched.
void SendSkipLevel(const std::string& action, const std::string& reason, const std::string& type) {
    SendEvent(WithLevel(AnalyticsEvent(Names::LevelSkip))
                  .WithParameter("level_mode", GetLevelMode())
                  .WithParameter("try_number", TryNumber())
                  .WithParameter("action", action)
                  .WithParameter("skip_type", type)
                  .WithParameter("reason", reason)
                  .WithParameter("get_card", CardGiven()));
}

// After two losses this sends 2, where "level_finish" would send 3.
void SendHintUse(const std::string& hintName) {
    // Alone among the events, this one counts the tries from 0.
    SendEvent(WithLevel(AnalyticsEvent(Names::HintUse)
                            .WithParameter("hint_name", hintName)
                            .WithParameter("time", GetLevelTime()))
                  .WithParameter("level_mode", GetLevelMode())
                  .WithParameter("try_number", Losses()));
}

void SendHintIncome(const std::string& hintName, const std::string& category, int value) {
    SendEvent(AnalyticsEvent(Names::HintIncome)
                  .WithParameter("hint_name", hintName)
                  .WithParameter("category", category)
                  .WithParameter("value", value));
}

void SendSkinUnlock(const std::string& unlockType, Gameplay::Skins::BackgroundSkinName skinName) {
    SendEvent(AnalyticsEvent(Names::ThemeUnlock)
                  .WithParameter("unlock_type", unlockType)
                  .WithParameter("theme", LowerCaseName(skinName)));
}

void SendCollection(const std::string& action, const std::string& collectionId, const std::string& cardId,
                    const std::string& cardsCount, const std::string& cardNumber) {
    if (!Self().cards) {
        return;
    }
    // Number and ID step back together: while the manager stands at level 8, the event carries 7
    // and the ID of the level before.
    SendEvent(AnalyticsEvent(Names::Collection)
                  .WithParameter("action", action)
                  .WithParameter("level_number", Levels().LevelNumber() - 1)
                  .WithParameter("level_name", Levels().PreviousLevelID())
                  .WithParameter("collection_name", collectionId)
                  .WithParameter("card_name", cardId)
                  .WithParameter("count", cardsCount)
                  .WithParameter("card_number", cardNumber));
}

void SendCollectionIntro(const std::string& step) {
    SendEvent(AnalyticsEvent(Names::CollectionIntro).WithParameter("intro_step", step));
}

// The type follows the background skin, not the level: a trial skin makes it "bonus".
std::string GetLevelType() {
    using namespace Gameplay::Skins;
    return BackgroundSkinsManager::Instance().SkinType() == SkinType::Trial ? "bonus" : "normal";
}

// There is no default case: a mode without a name here reaches the throw, so the events that carry
// "level_mode" fail instead of going out with a wrong value. A new mode needs its own case.
std::string GetLevelMode() {
    switch (GameplayController::Instance().GetGameMode()) {
    case Gameplay::GameMode::Stretch:
        return "put_band";
    case Gameplay::GameMode::Cut:
        return "cut_band";
    }
    throw std::out_of_range("The game mode has no name in the analytics.");
}

int GetLevelTime() {
    return Gameplay::Core::GameStarter::Instance().SecondsSinceLevelStart();
}

// With no skin selected the theme goes out as an empty string.
std::string GetThemeName() {
    const auto* selected = Self().skins->SelectedBackgroundSkin();
    return selected ? LowerCaseName(selected->Name()) : "";
}

} // namespace Analysis::GameAnalytics

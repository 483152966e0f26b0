/*
 * Carries out the debug panel's actions on the running game by passing them to the singletons that
 * own the levels, bands, hints, skins and cards. Only the chosen language is kept here; the other
 * values are read from their owners on each call. Next, previous and restart go through the
 * interface's button handlers, and a jump first changes the player's level and then restarts.
 */
#include "devtools/debug/debug_panel_options.hpp"

#include "game/bands/band_controller.hpp"
#include "game/collections/cards_collections_manager.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/hints/hint_button.hpp"
#include "game/level/levels_manager.hpp"
#include "game/screens/ui_controller.hpp"
#include "game/skins/background_skins_manager.hpp"
#include "framework/core/mono_singleton.hpp"
#include "engine/text/localization.hpp"

namespace {

using ExQiv::Core::MonoSingleton;
using Gameplay::LevelsManager;

/// The steps of all bands must add up within an int.
constexpr int LargestZOffsetStep = 10'000'000;

// A `LanguageType` is used as an index into the engine's languages. This catches a list that grew
// without the other, but not a difference in their order.
static_assert(LanguageTypeNames.size() == Engine::Localization::Languages.size());

UI::UIController& Hud() {
    return MonoSingleton<UI::UIController>::Instance();
}

} // namespace

DebugPanelOptions& DebugPanelOptions::Current() {
    return Engine::Static<DebugPanelOptions>();
}

void DebugPanelOptions::SetCurrentLanguage(LanguageType language) {
    // Kept for the panel to read back, because the language is not asked from the engine.
    _currentLanguage = language;
    Engine::Localization::SetLanguage(Engine::Localization::Languages.at(static_cast<std::size_t>(language)));
}

void DebugPanelOptions::InterfaceVisibilityInverse() {
    Hud().InverseUIVisiblity();
}

void DebugPanelOptions::CompleteLevel() {
    Gameplay::GameplayController::Instance().SolveLevel();
}

void DebugPanelOptions::NextLevel() {
    Hud().OnNextLevelButtonPressed();
}

void DebugPanelOptions::PreviousLevel() {
    Hud().OnPreviousButtonPressed();
}

void DebugPanelOptions::RestartLevel() {
    Hud().OnRestartButtonPressed();
}

void DebugPanelOptions::Add100Hints() {
    MonoSingleton<UI::HintButton>::Instance().Add100Hints();
}

int DebugPanelOptions::JumpToLevelByID() {
    return LevelsManager::Instance().LevelID();
}

void DebugPanelOptions::SetJumpToLevelByID(int levelID) {
    LevelsManager::Instance().SetPlayerLevelID(levelID);
    // Comes between the new ID and the restart, so that the restart finds the current level
    // already expired.
    LevelsManager::Instance().ExpireCurrentLevel();
    RestartLevel();
}

int DebugPanelOptions::JumpToLevelByNumber() {
    return LevelsManager::Instance().LevelIndex();
}

// Moves the player's index itself, and unlike the jump by ID does not expire the current level.
void DebugPanelOptions::SetJumpToLevelByNumber(int levelIndex) {
    LevelsManager::Instance().SetPlayerLevelIndex(levelIndex);
    RestartLevel();
}

int DebugPanelOptions::ZOffsetStep() {
    return Gameplay::BandController::Instance().ZOffsetStep();
}

void DebugPanelOptions::SetZOffsetStep(int step) {
    // A step of 30'000'000 is cut to 10'000'000, and -30'000'000 to -10'000'000.
    Gameplay::BandController::Instance().SetZOffsetStep(
        std::clamp(step, -LargestZOffsetStep, LargestZOffsetStep));
}

void DebugPanelOptions::UnlockSkins() {
    Gameplay::Skins::BackgroundSkinsManager::Instance().PurchaseAll();
}

void DebugPanelOptions::CompleteCollections() {
    MonoSingleton<CardsCollections::Views::CardsCollectionsManager>::Instance().OpenAllCards();
}

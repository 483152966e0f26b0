#pragma once

#include "game/skins/background_skin_name.hpp"

#include <string>

namespace CardsCollections::Views {
class CardsCollectionsManager;
}

namespace Gameplay::IO {
struct LevelCloseData;
}

namespace Gameplay::Skins {
class InGameBackgroundSkins;
}

/// The game's own events. Their names, and the names, order and types of their parameters, are a contract
/// with the outside services: docs/analytics.md has it.
namespace Analysis::GameAnalytics {

inline constexpr const char* DB_NAME = "analytics_data";

/// Adds the game's global parameters, reports that the game has loaded, and follows the levels from then on.
void Initialize(Gameplay::Skins::InGameBackgroundSkins& inGameBackgroundSkins,
                CardsCollections::Views::CardsCollectionsManager& cardsCollectionsManager);

/// The current attempt's "level_finish", without a card.
void SendLevelFinish(const std::string& result);
/// The "level_finish" of a level that an earlier run left unfinished.
void SendLevelClosed(const Gameplay::IO::LevelCloseData& levelClosedData);
void SendSkipLevel(const std::string& action, const std::string& reason, const std::string& type);

void SendHintUse(const std::string& hintName);
/// `hintName` is where the hints came from, and `category` their kind.
void SendHintIncome(const std::string& hintName, const std::string& category, int value);

void SendSkinUnlock(const std::string& unlockType, Gameplay::Skins::BackgroundSkinName skinName);

/// Goes with the level before the current one. Collections that live outside the game's scene send nothing.
void SendCollection(const std::string& action, const std::string& collectionId, const std::string& cardId,
                    const std::string& cardsCount, const std::string& cardNumber);
void SendCollectionIntro(const std::string& step);

// Of the current level, as the events spell them.
std::string GetLevelType();
std::string GetLevelMode();
int GetLevelTime();
std::string GetThemeName();

} // namespace Analysis::GameAnalytics

namespace GameAnalytics = Analysis::GameAnalytics;

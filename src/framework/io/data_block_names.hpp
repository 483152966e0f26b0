#pragma once

/// The keys of the save file's blocks.
namespace ExQiv::IO::DataBlockNames {

inline constexpr const char* CoreApplication = "core.application";
inline constexpr const char* CoreRating = "core.rating";
inline constexpr const char* CoreAdvertising = "core.advertising";
inline constexpr const char* GameData = "game_data";
inline constexpr const char* SkinsData = "skins_data";
inline constexpr const char* LevelClosedData = "level_closed_data";
inline constexpr const char* HintData = "hint_data";
inline constexpr const char* LevelSkipData = "level_skip_data";
inline constexpr const char* PaidSkipData = "paid_skip_data";
inline constexpr const char* TutorialData = "tutorial_data";

/// A key of the preference store, under which older versions kept the player's progress.
inline constexpr const char* GameDataQiv = "YRB.AnalyticsUserData";

} // namespace ExQiv::IO::DataBlockNames

namespace DataBlockNames = ExQiv::IO::DataBlockNames;

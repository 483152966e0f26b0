/*
 * Keeps the level progress and the player's switches in a saved block.
 */
#include "game/io/game_data.hpp"

#include "framework/io/data_block_names.hpp"
#include "framework/io/saves.hpp"
#include "engine/storage/preferences.hpp"

namespace Gameplay::IO {

// An unset preference reads as 1, so both switches start on. Any stored value but 1 means off.
GameData::GameData()
    : soundEnabled(Engine::Preferences::GetInt("SoundEnabledKey", 1) == 1),
      vibrationEnabled(Engine::Preferences::GetInt("VibrationEnabledKey", 1) == 1) {}

GameData& GameData::Get() {
    return Saves::GetOrDefault<GameData>(DataBlockNames::GameData);
}

void GameData::Describe(JsonFields& field) {
    // The names are the keys in the save: a renamed one would no longer find its old value.
    field("started_levels", startedLevels);
    field("completed_levels", completedLevels);
    field("current_level", currentLevel);
    field("sound_enabled", soundEnabled);
    field("vibration_enabled", vibrationEnabled);
    field("is_followed_almedia_link", isFollowedAlmediaLink);
}

} // namespace Gameplay::IO

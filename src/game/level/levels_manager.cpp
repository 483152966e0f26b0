/*
 * Finds the level that the player is on, keeps it in the scene and prepares the next one after a
 * win. The saved index picks the level: `IdAt` looks an index up in `_levelsOrder`, and an ID is a
 * position in `_levels`, the list of folders. `Initialize` has to fill the order before `IdAt` is
 * used.
 */
#include "game/level/levels_manager.hpp"

#include "game/io/game_data.hpp"
#include "game/level/level.hpp"
#include "game/level/level_files.hpp"
#include "game/level/target_sprite.hpp"
#include "framework/advertisement/advertising.hpp"
#include "framework/advertisement/airflux_service.hpp"
#include "framework/core/mono_singleton.hpp"
#include "framework/io/saves.hpp"
#include "framework/logging/log.hpp"
#include "framework/parameterization/configs.hpp"
#include "framework/parameterization/configs_names.hpp"
#include "engine/core/debug.hpp"

#include <fmt/format.h>

namespace Gameplay {
namespace {

using namespace ExQiv::Parameterization;

/// Whatever a save file says, there is room to count on from here.
constexpr int HighestLevelIndex = 1'000'000'000;

std::vector<int> ReadOrder(const ConfigValue& value) {
    std::vector<int> order = value.AsDeserializedObject<std::vector<int>>();
    // `IdAt` takes a remainder by the order's size, so an empty order would mean a division by
    // zero.
    if (order.empty()) {
        throw std::runtime_error(fmt::format("{} is empty", ConfigsNames::LevelsOrder));
    }
    return order;
}

} // namespace

LevelsManager::LevelsManager(std::vector<std::string> levels)
    : _levels(std::move(levels)), _gameData(IO::GameData::Get()) {}

LevelsManager& LevelsManager::Instance() {
    return ExQiv::Core::MonoSingleton<LevelsManager>::Instance();
}

void LevelsManager::Initialize() {
    _levelsOrder = Configs::Read(ConfigsNames::LevelsOrder, ReadOrder);
}

int LevelsManager::LevelIndex() const {
    // Clamping at each read makes a saved -5 count as 0, and the upper bound keeps the `+ 1` in
    // `CreateNewLevel` from overflowing.
    return std::clamp(_gameData.currentLevel, 0, HighestLevelIndex);
}

int LevelsManager::IdAt(int levelIndex) const {
    // The order repeats once it is used up: with {4, 0, 2}, index 3 gives 4 and index 5 gives 2.
    // The index must not be negative, or the cast would make it huge.
    return _levelsOrder[static_cast<std::size_t>(levelIndex) % _levelsOrder.size()];
}

Level& LevelsManager::GetCurrentLevel() {
    // The level in the scene is reused only while the index it was made for still holds, so a
    // changed index takes effect at the next call.
    return _currentLevel && _lastLevelIndex == LevelIndex() ? *_currentLevel : CreateNewLevel();
}

Level& LevelsManager::CreateNewLevel() {
    ClearCurrentLevel();
    Advertising::SetCurrentLevelIndex(LevelIndex() + 1);
    const std::string& folder = GetLevel();
    _currentLevel = MakeLevel(folder, LevelFiles::Load(folder));
    _lastLevelIndex = LevelIndex();
    return *_currentLevel;
}

void LevelsManager::ClearCurrentLevel() {
    if (_currentLevel) {
        _currentLevel->Object().Destroy();
    }
}

const std::string& LevelsManager::GetLevel() {
    // The exchange clears the override as it reads it, so it counts for one level only.
    const int id = std::exchange(_overriddenID, std::nullopt).value_or(LevelID());
    if (!IsLevel(id)) {
        Log::Error(fmt::format("Level with ID {} not found", id));
        // An unknown ID falls back on the first folder, and `at` throws if there are no folders at
        // all.
        return _levels.at(0);
    }
    return _levels[id];
}

void LevelsManager::PreloadComingLevel() {
    _comingPictures.clear();
    if (!IsLevel(LevelID())) {
        return;
    }
    // This goes by `LevelID()` because `GetLevel()` would use up a pending override.
    const Level::Parameters level = LevelFiles::Load(_levels[LevelID()]);
    _comingPictures.push_back(LoadTargetSprite(level));
    if (!level.stamp.empty()) {
        _comingPictures.push_back(Engine::Sprite::Load(level.stamp));
    }
}

void LevelsManager::OnLevelSuccessful() {
    // The stamp takes its bands, so a won level can't be restarted should the index come back to it.
    ExpireCurrentLevel();
    // The index moves before the preload, which loads whatever level the player is on by then.
    IncreasePlayerLevelIndex();
    PreloadComingLevel();
    Engine::Debug::Log(fmt::format("OnLevelSuccessful: [{}]", LevelIndex()));
    ExQiv::Advertisement::AirfluxService::TrackAchieveLevel();
}

void LevelsManager::SetPlayerLevelIndex(int levelIndex) {
    _gameData.currentLevel = std::clamp(levelIndex, 0, HighestLevelIndex);
    Saves::Save(_gameData, {CurrentLevelSelectorKey});
}

} // namespace Gameplay

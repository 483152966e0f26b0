#pragma once

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

#include <optional>
#include <string>
#include <vector>

class Level;

namespace Gameplay {

namespace IO {
class GameData;
}

/// Keeps the player's place in the order of levels, and the object of the level that is played there.
/// The index grows without end while the order loops; every change of it is saved at once.
class LevelsManager final : public Engine::Component {
public:
    static constexpr const char* CurrentLevelSelectorKey = "current_level";

    /// `levels` are folders of assets/levels/; a level's position among them is its ID.
    explicit LevelsManager(std::vector<std::string> levels);

    static LevelsManager& Instance();

    /// Takes the saved index and the remote order.
    void Initialize();

    int LevelIndex() const;
    /// What the player is shown.
    int LevelNumber() const { return LevelIndex() + 1; }
    int LevelID() const { return IdAt(LevelIndex()); }
    int PreviousLevelID() const { return IdAt(std::max(LevelIndex() - 1, 0)); }

    Ref<Level> CurrentLevel() const { return _currentLevel; }
    /// The same object as long as the index stays the same.
    Level& GetCurrentLevel();
    Level& CreateNewLevel();
    void ClearCurrentLevel();
    /// Makes the next start build a new object, also at the same index. Until then the old one stays.
    void ExpireCurrentLevel() { _lastLevelIndex = -1; }

    void OnLevelSuccessful();
    void IncreasePlayerLevelIndex() { SetPlayerLevelIndex(LevelIndex() + 1); }
    void DecreasePlayerLevelIndex() { SetPlayerLevelIndex(LevelIndex() - 1); }
    void SetPlayerLevelIndex(int levelIndex);
    /// The next level object is made from this ID, whatever the order says.
    void SetPlayerLevelID(int levelID) { _overriddenID = levelID; }

private:
    int IdAt(int levelIndex) const;
    /// The folder of the level to make next.
    const std::string& GetLevel();
    bool IsLevel(int id) const { return id >= 0 && id < std::ssize(_levels); }
    void PreloadComingLevel();

    std::vector<std::string> _levels;
    std::vector<int> _levelsOrder{0};
    IO::GameData& _gameData;
    Ref<Level> _currentLevel;
    int _lastLevelIndex = -1;
    std::optional<int> _overriddenID;
    /// Held so that the next level finds its pictures ready.
    std::vector<Engine::Sprite> _comingPictures;
};

} // namespace Gameplay

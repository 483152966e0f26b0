#pragma once

#include "game/flow/game_starter_base.hpp"

namespace Engine {
class PanelManager;
}

namespace Gameplay {
class GameplayController;
}

namespace Gameplay::Skins {
class BackgroundSkinsManager;
}

namespace Gameplay::Core {

/// Starts the first level when the game's scene is ready. Every later start goes through it too.
class GameStarter final : public GameStarterBase {
public:
    struct Parts {
        Ref<Skins::BackgroundSkinsManager> backgroundSkinsManager;
        Ref<GameplayController> gameplayController;
        Ref<Engine::PanelManager> panelManager;
    };

    explicit GameStarter(Parts parts) : _parts(std::move(parts)) {}

    static GameStarter& Instance();

    void StartLevel() override;
    void IncreaseStartedLevels();

    /// In seconds of game time.
    double LevelStartTime() const { return _levelStartTime; }
    /// Rounded, halves to even.
    int SecondsSinceLevelStart() const;

private:
    void Start() override { StartRoutine(StartGame()); }
    Routine StartGame();

    Parts _parts;
    double _levelStartTime = 0;
};

} // namespace Gameplay::Core

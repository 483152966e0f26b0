#pragma once

#include "game/flow/game_starter_base.hpp"
#include "game/skins/skins_fwd.hpp"

namespace CardsCollections::Views {
class CardsCollectionsManager;
}

namespace Engine {
class PanelManager;
}

namespace Gameplay {
class GameplayController;
}

namespace Gameplay::UI::Meta::SkinsProgress {
class SkinsPanel;
}

namespace Gameplay::Core {

/// Starts the first level when the game's scene is ready. Every later start goes through it too.
class GameStarter final : public GameStarterBase {
public:
    struct Parts {
        Ref<Skins::BackgroundSkinsManager> backgroundSkinsManager;
        Ref<UI::Meta::SkinsProgress::SkinsPanel> skinsPanel;
        Ref<GameplayController> gameplayController;
        Ref<Engine::PanelManager> panelManager;
        Ref<CardsCollections::Views::CardsCollectionsManager> cardsCollectionsManager;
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

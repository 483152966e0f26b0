#pragma once

#include "engine/ui/panel.hpp"

class LevelCompleteArea;

namespace Gameplay {
class LevelsManager;
}

namespace UI {

class LevelFailArea;

/// Tells the player how the level has ended, from a moment after its end until the next level starts.
class ResultsPanel final : public Engine::Panel {
public:
    ResultsPanel(Engine::PanelManager& manager, LevelCompleteArea& levelCompleteArea,
                 LevelFailArea& levelFailArea);

private:
    void OnInit() override;

    void OnLevelStarted();
    void OnLevelSuccessful();
    void OnLevelFailed();
    Routine ShowResult(float delay, bool isWin);

    Ref<LevelCompleteArea> _levelCompleteArea;
    Ref<LevelFailArea> _levelFailArea;
    /// Keeps a result from opening over the level that follows it.
    Engine::Scope _attempt;
};

ResultsPanel& MakeResultsPanel(GameObject& parent, Engine::PanelManager& manager,
                               Gameplay::LevelsManager& levelsManager);

} // namespace UI

#pragma once

#include "game/flow/game_starter_base.hpp"
#include "game/flow/i_gameplay_controller.hpp"
#include "game/level/level.hpp"
#include "game/scenes/play_table.hpp"

namespace Gameplay {
class GameplayStrategy;
}

namespace LevelEditor {
class LevelEditorReferences;
}

namespace LevelEditor::Tester {

/// Plays the edited level, or a row of the game's, with the game's own play modes. After a win or a loss the
/// same level starts again. A level that can't be played throws, and the one before plays on.
class EditorGameplayController final : public Gameplay::Core::GameStarterBase,
                                       public Gameplay::IGameplayController {
public:
    /// `levelsOrder` holds level IDs. `table` has its screen.
    EditorGameplayController(Gameplay::PlayTable table, std::vector<int> levelsOrder);

    void StartCurrentLevel();
    void StartIndexLevel();
    /// The order loops both ways.
    void NextLevel() { StartAt(_orderIndex + 1); }
    void PreviousLevel() { StartAt(_orderIndex - 1); }
    void StartLevel() override;
    /// Takes what the play mode has made out of the scene.
    void Stop();

    void ActivateHint();
    void UndoBand();

    /// Empty before the first start.
    Ref<::Level> Level() const { return _table.data.level; }

    void AddInputBlocker(Gameplay::Condition&) override {}
    void OnInitializationCompleted() override {}

    /// Whether the attempt was won.
    Event<bool> Decided;

private:
    void Awake() override;
    void Update() override;

    void StartAt(int orderIndex);
    void ClampOrderIndex();
    void SetCurrentIndexLevel();
    void SetLevel(const std::string& id, ::Level::Parameters parameters);
    void CreateGameplay();

    LevelEditorReferences& _references;
    Gameplay::PlayTable _table;
    GameplayConfigs _configs = GameplayConfigs::Load();
    std::vector<int> _levelsOrder;
    int _orderIndex = 0;
    std::shared_ptr<Gameplay::GameplayStrategy> _gameplay;
};

} // namespace LevelEditor::Tester

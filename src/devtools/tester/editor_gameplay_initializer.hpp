#pragma once

#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"

#include <vector>

namespace LevelEditor {
class LevelEditorReferences;
}

namespace LevelEditor::Tester {

class EditorGameplayController;

/// Turns the editor's scene into the tester and back. Of the framework it starts only the save file and two
/// remote values: no ads, analytics, themes or cards.
class EditorGameplayInitializer final {
public:
    explicit EditorGameplayInitializer(LevelEditorReferences& references) : _references(references) {}

    /// Empty while the editor shows.
    Ref<EditorGameplayController> Tester() const { return _tester; }

    /// Sets a fresh table, with no level on it yet.
    EditorGameplayController& Enter(std::vector<int> levelsOrder);
    void Leave();

private:
    LevelEditorReferences& _references;
    Ref<GameObject> _gameplayObjects;
    Ref<EditorGameplayController> _tester;
};

} // namespace LevelEditor::Tester

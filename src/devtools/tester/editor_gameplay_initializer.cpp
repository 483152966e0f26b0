/*
 * Swaps the editor's objects for a play table and back. Enter hides the editor, gives the
 * framework its default values and fresh progress, and then builds the table, the backdrop, the
 * band counter and the controller under one root object. Leave stops the controller, destroys that
 * root and shows the editor again.
 */
#include "devtools/tester/editor_gameplay_initializer.hpp"

#include "devtools/editor/editor_level_target.hpp"
#include "devtools/editor/level_editor_manager.hpp"
#include "devtools/editor/level_editor_references.hpp"
#include "devtools/tester/editor_gameplay_controller.hpp"
#include "game/io/game_data.hpp"
#include "game/level/levels_manager.hpp"
#include "game/screens/editor_ui_controller.hpp"
#include "game/stage/backdrop.hpp"
#include "framework/io/data_block_names.hpp"
#include "framework/io/data_blocks.hpp"
#include "framework/parameterization/configs.hpp"
#include "toolkit/kit/widgets.hpp"

namespace LevelEditor::Tester {
namespace {

constexpr double SnapThreshold = 2;
/// Past the first level, which has a tutorial.
constexpr int LevelIndex = 1;

void StartFramework() {
    namespace Names = ExQiv::Parameterization::ConfigsNames;
    Configs::Actual().Initialize(Services::DefaultValues{{Names::LevelsOrder, std::string("[0]")},
                                                         {Names::TotalSnapThreshold, SnapThreshold}});
    // Every run plays from fresh progress of its own, whatever an earlier one left.
    namespace DataBlocks = ExQiv::IO::Persistence::DataBlocks;
    auto progress = std::make_shared<Gameplay::IO::GameData>();
    progress->currentLevel = LevelIndex;
    // The block of an earlier run may still hold this name, so it goes before the new one is
    // added.
    DataBlocks::Remove(DataBlockNames::GameData, true);
    DataBlocks::Add(DataBlockNames::GameData, std::move(progress));
}

UI::EditorUIController& MakeBandCounter(GameObject& parent) {
    GameObject& canvas = Kit::MakeCanvas(parent, "hud", Kit::SortOrder::Hud).Object();
    return canvas.Add<UI::EditorUIController>(
        UI::MakeBandsPanel(AddRect(canvas, "bands").At(Anchor::Top, {-262, -195}, {156, 222})));
}

} // namespace

EditorGameplayController& EditorGameplayInitializer::Enter(std::vector<int> levelsOrder) {
    _references.editorObjects->SetActive(false);
    StartFramework();

    _gameplayObjects = GameObject::Create("GameplayObjects");
    Gameplay::PlayTable table = Gameplay::MakePlayTable(*_gameplayObjects);
    Gameplay::MakeBackdrop(*_gameplayObjects, _references.settings.theme, table.stage.cameras);
    // The table is moved into the controller below, so its references have to be filled in before
    // that.
    table.data.sharedReferences.uiController = MakeBandCounter(*_gameplayObjects);
    table.data.sharedReferences.levelsManager->Initialize();
    _tester = _gameplayObjects->Add<EditorGameplayController>(std::move(table), std::move(levelsOrder));
    return *_tester;
}

void EditorGameplayInitializer::Leave() {
    // The play mode is stopped while its table still exists, and destroying the root then takes
    // the controller along. Neither reference is reset here, so Tester() relies on a Ref reading
    // as empty once its object is gone.
    if (_tester) {
        _tester->Stop();
    }
    if (_gameplayObjects) {
        _gameplayObjects->Destroy();
    }
    _references.editorLevelTarget->Clear();
    _references.editorObjects->SetActive(true);
    // Comes last, when the editor's objects are active again.
    _references.levelEditorManager->OnValidate();
}

} // namespace LevelEditor::Tester

/*
 * Runs levels in the tester, either a snapshot of the edited one or an entry from a list of level
 * IDs. Both ways go through SetLevel, which checks the parameters and swaps the level object, and
 * then StartLevel, which builds a play mode for that object and sets up the stage around it. The
 * play mode lives in `_gameplay`: Update drives it, hints and undo reach it, and Stop disposes of
 * it. StartLevel reads the level object, so SetLevel has to come first.
 */
#include "devtools/tester/editor_gameplay_controller.hpp"

#include "devtools/baking/level_baker.hpp"
#include "devtools/baking/level_checks.hpp"
#include "devtools/editor/assets_helper.hpp"
#include "devtools/editor/editor_level_target.hpp"
#include "devtools/editor/level_editor_manager.hpp"
#include "devtools/editor/level_editor_references.hpp"
#include "game/configs/tutorial_config.hpp"
#include "game/level/level_files.hpp"
#include "game/modes/cut/cut_gameplay.hpp"
#include "game/modes/stretch/stretch_gameplay.hpp"
#include "game/screens/ui_controller_base.hpp"
#include "game/sponge/squeezer.hpp"
#include "engine/host/app.hpp"
#include "engine/storage/safe_file.hpp"

#include <fmt/format.h>

namespace LevelEditor::Tester {
namespace {

using namespace Gameplay;

constexpr int MinimalAccuracy = 70;

/// The play modes take a target from a file, and the edited level's is not baked yet.
std::string BakeScratchTarget(const Level::Parameters& level) {
    // One file serves all edited levels, so each start overwrites the target of the one before.
    const std::filesystem::path file = Engine::App::Current().Settings().dataFolder / "target.svg";
    Engine::SafeFile::Write(file, Baking::TargetSvg(level));
    return file;
}

} // namespace

EditorGameplayController::EditorGameplayController(PlayTable table, std::vector<int> levelsOrder)
    : _references(LevelEditorReferences::Instance()),
      _table(std::move(table)),
      _levelsOrder(std::move(levelsOrder)) {}

void EditorGameplayController::Awake() {
    _table.data.sharedReferences.gameStarter = *this;
    _table.stage.gameView.Construct(*this);
}

void EditorGameplayController::StartCurrentLevel() {
    const LevelEditorManager& editor = *_references.levelEditorManager;
    if (editor.Level()) {
        ::Level::Parameters level = editor.Snapshot();
        // The path goes into this local snapshot, so the edited level keeps its own target.
        level.target = BakeScratchTarget(level);
        SetLevel(editor.ID(), std::move(level));
        StartLevel();
    }
}

void EditorGameplayController::StartIndexLevel() {
    SetCurrentIndexLevel();
    StartLevel();
}

void EditorGameplayController::StartAt(int orderIndex) {
    // The index stays moved even when the level then throws, so the next step goes on from there.
    _orderIndex = orderIndex;
    ClampOrderIndex();
    StartIndexLevel();
}

void EditorGameplayController::ClampOrderIndex() {
    const int length = static_cast<int>(_levelsOrder.size());
    // With three levels, 3 becomes 0 and -1 becomes 2. An empty list can leave -1, but
    // SetCurrentIndexLevel throws before it would use that.
    _orderIndex = _orderIndex >= length ? 0 : _orderIndex < 0 ? length - 1 : _orderIndex;
}

void EditorGameplayController::SetCurrentIndexLevel() {
    if (_levelsOrder.empty()) {
        throw std::runtime_error("Name the IDs of the levels to play, such as 0, 4, 7.");
    }
    const std::vector<std::string> catalog = LevelFiles::LoadCatalog();
    const int id = _levelsOrder.at(_orderIndex);
    // An ID is a position in the catalog: with five entries, 0 to 4 are valid.
    if (id < 0 || id >= std::ssize(catalog)) {
        throw std::runtime_error(fmt::format("There is no level with the ID {}.", id));
    }
    SetLevel(catalog[id], LevelFiles::Load(catalog[id]));
}

void EditorGameplayController::SetLevel(const std::string& id, ::Level::Parameters parameters) {
    // The checks and the loading of pictures come before Stop, so a level that fails in them
    // leaves the running one in place.
    if (parameters.TargetBandsCount() <= 0 || parameters.nodesPairs.empty()) {
        throw std::runtime_error(
            fmt::format("There is nothing to play yet: the level needs {}.", Baking::NeededBand(parameters)));
    }
    for (const std::string& picture : {parameters.stamp, parameters.target}) {
        if (!picture.empty()) {
            Gameplay::Utilities::AssetsHelper::LoadPicture(picture);
        }
    }
    // The play mode is disposed of while the level object that it was made for still exists.
    Stop();
    if (Level()) {
        Level()->Object().Destroy();
    }
    _table.data.level = Object().AddChild(id).Add<::Level>(std::move(parameters));
}

// Called on its own, it restarts the level that is set: the level object stays, while the play
// mode and the sponge are made anew.
void EditorGameplayController::StartLevel() {
    const Stage& stage = _table.stage;
    const GameplaySharedReferences& shared = _table.data.sharedReferences;
    const ::Level::Parameters& level = Level()->LevelParameters();
    stage.soundController.StartLevel();
    stage.vibrationController.StartLevel();
    CreateGameplay();
    stage.spongeController.GenerateSponge(level);
    shared.squeezer->Initialize(level);
    _gameplay->Start();
    stage.cameraController.GoNear(level.spongeType);
    shared.uiController->BandsPanel().Initialize(level.gameMode, level.TargetBandsCount());
    stage.stampController.Initialize();
    if (!level.target.empty()) {
        _references.editorLevelTarget->SetTargetSprite(Level()->ID(), Engine::Sprite::Load(level.target));
    }
}

void EditorGameplayController::CreateGameplay() {
    // After SetLevel there is nothing left to stop; on a restart this ends the mode that was still
    // in place.
    Stop();
    if (Level()->LevelParameters().gameMode == GameMode::Cut) {
        _gameplay = CutGameplayCreator::Create(_table.data, _configs.cut, TutorialConfig());
    } else {
        _gameplay = StretchGameplayCreator::Create(_table.data, _configs.stretch, MinimalAccuracy);
    }
    _gameplay->OnLevelCompleted.Subscribe(*this, [this] { Decided.Raise(true); });
    _gameplay->OnLevelFailed.Subscribe(*this, [this] { Decided.Raise(false); });
}

void EditorGameplayController::Stop() {
    // The member is emptied before Dispose runs, so a call that comes back here meanwhile finds
    // null and does nothing.
    if (const auto previous = std::exchange(_gameplay, nullptr)) {
        previous->Dispose();
    }
}

void EditorGameplayController::Update() {
    // The local pointer keeps the mode alive through its own Update, even if a handler of its
    // events stops it or starts another.
    if (const auto gameplay = _gameplay) {
        gameplay->Update();
    }
}

void EditorGameplayController::ActivateHint() {
    if (_gameplay) {
        _gameplay->GiveHint();
    }
}

void EditorGameplayController::UndoBand() {
    if (_gameplay) {
        _gameplay->Undo();
    }
}

} // namespace LevelEditor::Tester

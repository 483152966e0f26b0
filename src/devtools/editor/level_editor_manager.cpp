/*
 * Owns the edited level and passes each change on to the parts that show it. Changes go into the
 * level's parameters or through the nodes editor, and `OnValidate` then refreshes the reference
 * picture and the rest separately, keeps any error as text and raises `Refreshed`. `Snapshot`
 * decides which bands count, using the band count that the level came with and a flag for changed
 * bands.
 */
#include "devtools/editor/level_editor_manager.hpp"

#include "devtools/baking/level_baker.hpp"
#include "devtools/editor/assets_helper.hpp"
#include "devtools/editor/editor_camera.hpp"
#include "devtools/editor/editor_level_target.hpp"
#include "devtools/editor/editor_stamp.hpp"
#include "devtools/editor/extra_cleaner.hpp"
#include "devtools/editor/level_editor_references.hpp"
#include "devtools/editor/nodes/nodes_editor.hpp"
#include "devtools/editor/previews/nodes_visualization.hpp"
#include "devtools/editor/sponge_editor.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace LevelEditor {
namespace {

constexpr float ReferenceHeight = 2;

Engine::Sprite LoadReference(const std::string& asset) {
    const Engine::TexturePtr picture = Gameplay::Utilities::AssetsHelper::LoadPicture(asset);
    // Divides the width by the span the picture should cover: a width of 800 and a half extent of
    // 4 would give 100.
    return {picture, picture->NaturalSize().x / (2 * Level::PictureHalfExtent)};
}

// Turns an exception into its message; an empty string stands for success.
std::string ProblemOf(const Action& step) {
    try {
        step();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace

// With 5 places and a given count of 3, an untouched level keeps all 5; raising the count to 4
// cuts them to 4. A negative count leaves none.
Level::Parameters LevelEditorManager::Snapshot() const {
    Level::Parameters level = _level->LevelParameters();
    if (_haveBandsChanged || level.bandsCount != _givenBandsCount) {
        const auto handles = static_cast<std::size_t>(std::max(level.bandsCount, 0));
        level.nodesPairs.resize(std::min(level.nodesPairs.size(), handles));
    }
    return level;
}

// `id` must not refer to `identifier`, which `Clear` empties before `id` is read.
void LevelEditorManager::InstantiateLevel(const std::string& id, ::Level::Parameters parameters) {
    Clear();
    identifier = id;
    // Read before `parameters` is moved into the level.
    _givenBandsCount = parameters.bandsCount;
    _haveBandsChanged = false;
    _level = Object().AddChild(id).Add<::Level>(std::move(parameters));
    OnValidate();
}

void LevelEditorManager::StartFromSnapshot() {
    ::Level::Parameters& level = _level->LevelParameters();
    // `Snapshot` depends on the two fields reset below, so it has to run first.
    level.nodesPairs = Snapshot().nodesPairs;
    _givenBandsCount = level.bandsCount;
    _haveBandsChanged = false;
}

void LevelEditorManager::Clear() {
    identifier.clear();
    spriteReferencesEditor.Reset();
    _references.spongeEditor->Clear();
    _references.nodesEditor->Clear();
    _references.nodesVisualization->Clear();
    _references.editorStamp->Clear();
    _references.editorLevelTarget->Clear();
    _references.editorCamera->Clear();
    if (_level) {
        _level->Object().Destroy();
    }
    _references.extraCleaner->CleanUp();
    // With the level gone, this refresh only hides the reference picture, clears the problem and
    // tells the listeners.
    OnValidate();
}

void LevelEditorManager::AddBand(Vec3 first, Vec3 second) {
    ::Level::Parameters& level = _level->LevelParameters();
    // With 5 places and a count of 3, the band takes index 3 and the count becomes 4. A count of 7
    // is clamped to 5, so the band is appended and the count becomes 6.
    const int index = std::clamp(level.bandsCount, 0, static_cast<int>(level.nodesPairs.size()));
    Gameplay::NodesPair band{index, first, second};
    if (index < std::ssize(level.nodesPairs)) {
        band.nodeType = level.nodesPairs[index].nodeType;
        level.nodesPairs[index] = band;
    } else {
        level.nodesPairs.push_back(band);
    }
    level.bandsCount = index + 1;
    // The count alone is not enough: lowered from 3 to 2, it is back at 3 after this call, yet the
    // unused places must no longer be kept.
    _haveBandsChanged = true;
    OnValidate();
}

void LevelEditorManager::RemoveBand(int index) {
    // Set first, so that a refresh raised during the removal already sees it.
    _haveBandsChanged = true;
    _references.nodesEditor->RemoveElement(index);
}

// The fit is worked out on a copy, and the handles are then moved to it, matched by index. A
// handle whose index is outside the snapshot makes `at` throw.
void LevelEditorManager::FitNodes() {
    ::Level::Parameters fitted = Snapshot();
    Baking::FitNodes(fitted);
    for (const Nodes::EditorNodesPair& pair : _references.nodesEditor->Pairs()) {
        pair.MoveTo(fitted.nodesPairs.at(pair.index).firstPosition,
                    fitted.nodesPairs.at(pair.index).secondPosition);
    }
    OnValidate();
}

void LevelEditorManager::OnValidate() {
    _referenceProblem = ProblemOf([this] { UpdateEditorSprite(); });
    _problem = ProblemOf([this] { UpdateEditor(); });
    // Raised after a failure too, so listeners can read both problems.
    Refreshed.Raise();
}

void LevelEditorManager::RequireValid() {
    OnValidate();
    if (!_problem.empty()) {
        throw std::runtime_error(_problem);
    }
}

void LevelEditorManager::UpdateEditorSprite() {
    const auto& [asset, position, scale] = spriteReferencesEditor;
    GameObject& picture = _references.editorSprite->Object();
    // Hidden first, so a picture that fails to load stays hidden. `_shownReference` is then
    // unchanged, and the next refresh tries again.
    picture.SetActive(false);
    if (asset != _shownReference) {
        _references.editorSprite->SetSprite(asset.empty() ? Engine::Sprite() : LoadReference(asset));
        _shownReference = asset;
    }
    picture.SetActive(!asset.empty());
    picture.SetPosition({position.x, ReferenceHeight, position.y});
    picture.SetLocalScale({scale, scale, 1});
}

// The first part to throw ends the refresh. A broken stamp, for example, leaves the target card
// and the cameras as they were.
void LevelEditorManager::UpdateEditor() {
    if (!_level) {
        return;
    }
    _level->Object().SetName(identifier);
    _references.spongeEditor->UpdateEditor(*_level);
    _references.nodesEditor->UpdateEditor(*_level);
    _references.nodesVisualization->UpdateEditor(*_level);
    _references.editorStamp->UpdateEditor(*_level);
    // Gets the snapshot, not the level, so the card shows what saving would bake.
    _references.editorLevelTarget->UpdateEditor(identifier, Snapshot());
    _references.editorCamera->UpdateEditor(*_level);
}

} // namespace LevelEditor

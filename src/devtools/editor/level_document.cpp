/*
 * Moves levels between the manager and their folders, and tracks whether the edits differ from
 * what was last opened or saved. Opening and saving both end in `MarkSaved`, which records the
 * folder and a fingerprint of the level; `IsModified` compares against that. Saving validates,
 * bakes the folder, brings the baked values back into the editor, and then enters a playable level
 * in the game's catalog and order.
 */
#include "devtools/editor/level_document.hpp"

#include "devtools/baking/level_baker.hpp"
#include "devtools/baking/level_checks.hpp"
#include "devtools/editor/assets_helper.hpp"
#include "devtools/editor/level_editor_references.hpp"
#include "game/level/level_files.hpp"
#include "engine/assets/resources.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace LevelEditor {
namespace {

namespace LevelFiles = Gameplay::LevelFiles;
namespace Resources = Engine::Resources;

constexpr const char* OrderAsset = "configs/game/game_levels_order.json";

template <class T>
int PlaceOf(const T& item, const std::vector<T>& list) {
    // An item that is not in the list gets the list's size, which callers test for and which is
    // also the index it would have once appended.
    return static_cast<int>(std::ranges::find(list, item) - list.begin());
}

// The order holds indices into the catalog. With 5 levels in the catalog and 4 in the order, a new
// folder gets id 5 and is appended to both, so the result is number 5, id 5.
std::optional<LevelDocument::Place> JoinGame(const std::string& folder) {
    std::vector<std::string> catalog = LevelFiles::LoadCatalog();
    auto order = Resources::Load<std::vector<int>>(OrderAsset);
    const int id = PlaceOf(folder, catalog);
    const int place = PlaceOf(id, order);
    // A level that the catalog knows may have been left out of the order on purpose. So the catalog comes
    // last: if the disk fails in between, the next save finishes the job.
    if (id == std::ssize(catalog)) {
        if (place == std::ssize(order)) {
            order.push_back(id);
            Gameplay::Utilities::AssetsHelper::SaveJson(OrderAsset, Engine::Json(order).dump());
        }
        catalog.push_back(folder);
        LevelFiles::SaveCatalog(catalog);
    }
    // `place` still holds the old size, so after the append above this is false. It is true only
    // for a level in the catalog that the order leaves out.
    if (place == std::ssize(order)) {
        return std::nullopt;
    }
    return LevelDocument::Place{.number = place + 1, .id = id};
}

} // namespace

void LevelDocument::New() {
    _manager.InstantiateLevel("", _manager.References().settings.levelParameters);
    MarkSaved();
}

// The file is read before `InstantiateLevel` runs, so a level that fails to load leaves the
// current one in place.
void LevelDocument::Load(const std::string& folder) {
    _manager.InstantiateLevel(folder, LevelFiles::Load(folder));
    MarkSaved();
}

void LevelDocument::Clear() {
    _manager.Clear();
    MarkSaved();
}

std::optional<LevelDocument::Place> LevelDocument::Save() {
    _manager.RequireValid();
    const std::string& folder = _manager.ID();
    const Level::Parameters edited = _manager.Snapshot();
    const bool isPlayable = edited.TargetBandsCount() > 0;
    // A level outside the catalog may be saved without bands as a draft; it just doesn't join the
    // game.
    if (!isPlayable && std::ranges::count(LevelFiles::LoadCatalog(), folder) > 0) {
        throw std::runtime_error(
            fmt::format("This level is in the game, so it needs {}.", Baking::NeededBand(edited)));
    }
    const Level::Parameters saved = Baking::BakeLevel(folder, edited);
    // The edited level is touched only after baking has succeeded.
    _manager.StartFromSnapshot();
    _manager.Level()->LevelParameters().stamp = saved.stamp;
    _manager.Level()->LevelParameters().target = saved.target;
    _manager.OnValidate();
    // Must follow the changes to stamp and target, or the fingerprint would differ at once and the
    // level would count as modified.
    MarkSaved();
    return isPlayable ? JoinGame(folder) : std::nullopt;
}

// Needs a level to be open. A clash of folder names is reported first, and a stamp that would be
// copied over another only when there is no such clash.
std::string LevelDocument::WhatSavingReplaces() const {
    const std::string& folder = _manager.ID();
    if (folder != _folder && std::ranges::count(LevelFiles::Folders(), folder) > 0) {
        return fmt::format("There already is a level named \"{}\".", folder);
    }
    const std::string& stamp = _manager.Level()->LevelParameters().stamp;
    const std::string ownStamp = LevelFiles::StampOf(folder);
    if (!stamp.empty() && stamp != ownStamp && Resources::Exists(ownStamp)) {
        return fmt::format("{} will be copied over {}.", stamp, ownStamp);
    }
    return {};
}

void LevelDocument::MarkSaved() {
    _folder = _manager.ID();
    _savedFingerprint = Fingerprint();
}

std::string LevelDocument::Fingerprint() const {
    if (!_manager.Level()) {
        return {};
    }
    // Taken from the snapshot, so places that saving would drop don't count as edits.
    const Level::Parameters level = _manager.Snapshot();
    return fmt::format("{}\n{}\n{}", _manager.ID(), level.stamp, Gameplay::LevelJson::Write(level));
}

} // namespace LevelEditor

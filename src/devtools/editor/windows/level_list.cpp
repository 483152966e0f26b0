/*
 * Lists the level folders and starts, opens, saves and clears levels through the document.
 * Whatever would replace the edited level passes through AfterSavingChanges, which asks first if
 * there is unsaved work. If the user chooses to save, Save takes over, may ask once more about
 * what it would overwrite, and runs the waiting action after the document is saved. Rescan
 * rebuilds the entries at the start and after each save.
 */
#include "devtools/editor/windows/level_list.hpp"

#include "devtools/editor/windows/fields.hpp"
#include "devtools/editor/windows/prompts.hpp"
#include "game/level/level_files.hpp"
#include "toolkit/kit/look.hpp"
#include "engine/assets/resources.hpp"

#include <fmt/format.h>

namespace LevelEditor {
namespace {

namespace Gui = Engine::Gui;
namespace LevelFiles = Gameplay::LevelFiles;

constexpr float NameColumn = 56;

/// The level's folder on disk, named as the folder buttons name it.
std::filesystem::path WrittenFolder(const std::string& level) {
    return std::filesystem::weakly_canonical(Engine::Resources::Path(LevelFiles::PathOf(level)));
}

/// As much of a name as fits in `width`, ending in dots when it is cut. Names are ASCII.
std::string Shortened(const std::string& name, float width) {
    if (ImGui::CalcTextSize(name.c_str()).x <= width) {
        return name;
    }
    std::string shown = name;
    // The full name is known to be too wide, so a letter goes before the first measurement. If not
    // even one letter fits, the dots alone are returned.
    do {
        shown.pop_back();
    } while (!shown.empty() && ImGui::CalcTextSize((shown + "...").c_str()).x > width);
    return shown + "...";
}

} // namespace

LevelList::LevelList(LevelEditorManager& manager, Prompts& prompts)
    : _manager(manager), _prompts(prompts), _document(manager) {
    // Comes before the scan, so there is a new document even when the folders can't be read.
    _document.New();
    _prompts.Try([this] { Rescan(); });
}

void LevelList::Draw(float listHeight) {
    DrawButtons();
    ImGui::BeginChild("levels", {0, listHeight}, true);
    // A copy: whatever an entry starts may scan the folders again.
    for (const Entry& entry : std::vector(_entries)) {
        DrawEntry(entry);
    }
    // Rescan asks for the scroll, and one pass over the list uses it up.
    _scrollsToCurrent = false;
    ImGui::EndChild();
}

void LevelList::DrawButtons() {
    const ImVec2 size = Fields::Share(3);
    if (Gui::Button("New", size)) {
        AfterSavingChanges([this] { _document.New(); });
    }
    ImGui::BeginDisabled(!_manager.Level());
    ImGui::SameLine();
    if (HasUnsavedWork() ? Gui::Button("Save", Kit::Palette().sky, size) : Gui::Button("Save", size)) {
        // Nothing waits for this save, so the action to follow it is empty.
        _prompts.Try([this] { Save([] {}); });
    }
    ImGui::SameLine();
    if (Gui::Button("Clear", size)) {
        AfterSavingChanges([this] { _document.Clear(); });
    }
    ImGui::EndDisabled();
}

void LevelList::DrawEntry(const Entry& entry) {
    const bool isCurrent = entry.folder == _document.Folder();
    const char* note = isCurrent && HasUnsavedWork() ? " (changed)" : "";
    // The name gets what the number's column and the note leave of the line.
    const std::string name =
        Shortened(entry.folder, ImGui::GetContentRegionMax().x - NameColumn - ImGui::CalcTextSize(note).x);
    // The label is hidden and serves only as an id. The number and the name are drawn over this
    // row further down, so a click anywhere on it counts.
    if (ImGui::Selectable(("##" + entry.folder).c_str(), isCurrent)) {
        // The entry is captured by value, because the question may be answered frames later, when
        // this pass's copy of the list is gone.
        AfterSavingChanges([this, entry] { _document.Load(entry.folder); });
    }
    Gui::Name("level " + entry.folder);
    if (name != entry.folder) {
        Fields::Tooltip(entry.folder.c_str());
    }
    // The list stays where the maker left it, or the next click would open a neighbour.
    if (isCurrent && _scrollsToCurrent && !ImGui::IsItemVisible()) {
        ImGui::SetScrollHereY();
    }
    ImGui::SameLine(ImGui::GetStyle().WindowPadding.x);
    ImGui::TextDisabled("%s", entry.id ? std::to_string(*entry.id).c_str() : "draft");
    ImGui::SameLine(NameColumn);
    ImGui::Text("%s%s", name.c_str(), note);
}

void LevelList::AfterSavingChanges(const Action& action) {
    if (HasUnsavedWork()) {
        _prompts.Ask("This level has changes that are not saved.",
                     {{"Save them", [this, action] { Save(action); }}, {"Drop them", action}});
    } else {
        _prompts.Try(action);
    }
}

void LevelList::Save(const Action& then) {
    if (_manager.ID().empty()) {
        throw std::runtime_error("Give the level an identifier first: it names the level's folder.");
    }
    const Action save = [this, then] {
        // If this throws, the action that waits for the save is not run, so it can't replace a
        // level whose changes are still unsaved.
        const std::optional<LevelDocument::Place> place = _document.Save();
        // The number is the player's; the tools and the list go by the ID.
        _prompts.Tell(
            fmt::format("Saved in {}. {}", WrittenFolder(_manager.ID()).string(),
                        place ? fmt::format("It is level {} of the game. Its ID, which the list shows "
                                            "and Play in order and \"By ID\" take, is {}.",
                                            place->number, place->id)
                              : "It is not among the levels that the game plays."));
        Rescan();
        then();
    };
    // An empty text means that saving replaces nothing worth a question.
    if (const std::string loss = _document.WhatSavingReplaces(); loss.empty()) {
        save();
    } else {
        _prompts.Ask(loss, {{"Replace it", save}});
    }
}

void LevelList::Rescan() {
    _entries.clear();
    for (const std::string& folder : LevelFiles::Folders()) {
        _entries.push_back({folder});
    }
    // Loaded after the folders are listed, so if the catalog can't be read they are still there,
    // as drafts.
    const std::vector<std::string> catalog = LevelFiles::LoadCatalog();
    for (Entry& entry : _entries) {
        if (const auto found = std::ranges::find(catalog, entry.folder); found != catalog.end()) {
            // The ID is the place in the catalog, counted from 0: in a catalog of apple and pear,
            // pear gets 1. Folders that are not in it keep no ID.
            entry.id = static_cast<int>(found - catalog.begin());
        }
    }
    // Levels of the catalog come first, in its order. Drafts count as INT_MAX, which puts them at
    // the end, sorted by name.
    std::ranges::sort(_entries, {},
                      [](const Entry& entry) { return std::pair(entry.id.value_or(INT_MAX), entry.folder); });
    _scrollsToCurrent = true;
}

} // namespace LevelEditor

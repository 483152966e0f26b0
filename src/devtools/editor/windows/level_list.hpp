#pragma once

#include "devtools/editor/level_document.hpp"

namespace LevelEditor {

class Prompts;

/// The saved levels, with the buttons that start, save and clear one. Nothing unsaved is dropped unasked.
class LevelList final {
public:
    /// Starts a new level.
    LevelList(LevelEditorManager& manager, Prompts& prompts);

    void Draw(float listHeight);

    bool HasUnsavedWork() const { return _document.IsModified(); }
    /// Runs `action` at once, or after the user has saved or given up the changes.
    void AfterSavingChanges(const Action& action);

private:
    struct Entry {
        std::string folder;
        /// None for a draft, which the game does not know.
        std::optional<int> id;
    };

    void DrawButtons();
    void DrawEntry(const Entry& entry);
    void Save(const Action& then);
    void Rescan();

    LevelEditorManager& _manager;
    Prompts& _prompts;
    LevelDocument _document;
    std::vector<Entry> _entries;
    /// Whether the next frame brings the current level into view, after the list has changed.
    bool _scrollsToCurrent = false;
};

} // namespace LevelEditor

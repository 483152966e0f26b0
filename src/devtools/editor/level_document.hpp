#pragma once

#include "devtools/editor/level_editor_manager.hpp"

#include <optional>

namespace LevelEditor {

/// Ties the edited level to its folder. Whatever throws leaves the edits as they were.
class LevelDocument final {
public:
    explicit LevelDocument(LevelEditorManager& manager) : _manager(manager) {}

    void New();
    void Load(const std::string& folder);
    void Clear();

    /// Where a level stands in the game.
    struct Place {
        /// Counted from 1, in the order in which the player meets the levels.
        int number;
        /// Its entry in the catalog, by which the tools name it.
        int id;
    };

    /// Writes the folder that the identifier names, with a fresh target. A level that can be played joins the
    /// game at the end of its order. Returns where the player meets it, if ever.
    std::optional<Place> Save();
    /// What `Save` would overwrite besides the file that was loaded, as a sentence; empty for nothing.
    std::string WhatSavingReplaces() const;

    bool IsModified() const { return Fingerprint() != _savedFingerprint; }
    /// Where the level was last loaded from or saved to; empty for a new one.
    const std::string& Folder() const { return _folder; }

private:
    void MarkSaved();
    std::string Fingerprint() const;

    LevelEditorManager& _manager;
    std::string _folder;
    std::string _savedFingerprint;
};

} // namespace LevelEditor

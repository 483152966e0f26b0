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

    /// Writes the folder that the identifier names, with a fresh target. A level that can be played joins the
    /// game at the end of its order. Returns the number at which the player first meets it, if ever.
    std::optional<int> Save();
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

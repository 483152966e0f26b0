#pragma once

namespace LevelEditor {

class LevelEditorManager;

/// A line for each band of the edited level, and the buttons that add and fit bands. Tells whether the level
/// needs a refresh.
bool DrawBandsTable(LevelEditorManager& manager);

} // namespace LevelEditor

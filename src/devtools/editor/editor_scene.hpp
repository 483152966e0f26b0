#pragma once

#include <filesystem>

namespace LevelEditor {

/// The editor with its windows, on a new level. The tester saves as the game does, so the running app's data
/// folder must be a scratch one; `playerFolder` is the real one, for screenshots and the save-file tools.
void BuildEditorScene(const std::filesystem::path& playerFolder);

} // namespace LevelEditor

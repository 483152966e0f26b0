#pragma once

#include "devtools/debug/content_window_of.hpp"

namespace ExQiv::IO::Debugging::UI {

/// Edits the save file as plain text. The running game keeps the blocks that it has, and its next save
/// overwrites what was typed.
class SaveFileContentWindow final : public Core::UI::Debugging::ContentWindowOf<SaveFileContentWindow> {
public:
    /// Reads the file anew.
    SaveFileContentWindow& Show(std::optional<int> canvasSortOrder = {}) override;

    /// Writes the text unchecked. When the disk refuses, the file stays as it was and the window says so.
    void Save();
    /// Back to the text that the file had when the window was shown.
    void ResetContent();

private:
    void DrawBody() override;

    std::string _unchangedContentData;
    /// How the last save went.
    std::string _status;
};

} // namespace ExQiv::IO::Debugging::UI

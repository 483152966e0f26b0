/*
 * Shows the save file in an editable text box and writes the text back to the same path. `Show`
 * takes one reading of the file, which fills both the editable text and the copy that
 * `ResetContent` returns to.
 */
#include "devtools/debug/save_file_content_window.hpp"

#include "framework/io/persistence.hpp"
#include "engine/assets/resources.hpp"
#include "engine/storage/safe_file.hpp"

#include <imgui_stdlib.h>

namespace ExQiv::IO::Debugging::UI {

// A missing file opens as empty text with a note in the title, and the caller's sort order is then
// dropped.
SaveFileContentWindow& SaveFileContentWindow::Show(std::optional<int> canvasSortOrder) {
    const bool exists = Persistence::IsFileExist();
    _unchangedContentData = exists ? Engine::Resources::ReadFile(Persistence::Filepath()) : "";
    _status.clear();
    LoadContentData(Persistence::Filename() + (exists ? "" : " (file not exist)"), _unchangedContentData);
    return DebugWindow::Show(exists ? canvasSortOrder : std::nullopt);
}

// Leaves `_unchangedContentData` alone, so a reset after a save still brings back the text from
// `Show`.
void SaveFileContentWindow::Save() {
    try {
        Engine::SafeFile::Write(Persistence::Filepath(), _contentData, Engine::SafeFile::NewFile::OwnerOnly);
        _status = "Saved. The game's next save overwrites it.";
    } catch (const std::system_error& error) {
        _status = "Not saved: " + error.code().message();
    }
}

void SaveFileContentWindow::ResetContent() {
    _contentData = _unchangedContentData;
    _status.clear();
}

void SaveFileContentWindow::DrawBody() {
    ImGui::SameLine();
    if (Engine::Gui::Button("Reset")) {
        ResetContent();
    }
    ImGui::SameLine();
    if (Engine::Gui::Button("Save")) {
        Save();
    }
    ImGui::SameLine();
    ImGui::TextUnformatted(_status.c_str());
    Engine::Gui::Name(_status);

    // An edit makes the last result out of date, so the status goes.
    if (ImGui::InputTextMultiline("##body", &_contentData, ImGui::GetContentRegionAvail())) {
        _status.clear();
    }
    Engine::Gui::Name("save text");
}

} // namespace ExQiv::IO::Debugging::UI

/*
 * Edits the save file as plain text, with one copy in the text box and another of what was last
 * read from disk. The two differing is what counts as unsaved work, and the disk copy differing
 * from the file shows that something else has written since. Read brings everything back in line,
 * so Write and Delete both end with it. Failures travel as exceptions to Prompts, which runs the
 * actions and the answers to its questions.
 */
#include "devtools/editor/windows/save_file_tools.hpp"

#include "devtools/editor/assets_helper.hpp"
#include "devtools/editor/windows/fields.hpp"
#include "devtools/editor/windows/prompts.hpp"
#include "framework/core/runtime_resource_container.hpp"
#include "engine/assets/resources.hpp"
#include "engine/storage/json_text.hpp"
#include "engine/storage/safe_file.hpp"

#include <imgui_stdlib.h>
#include <nlohmann/json.hpp>

namespace LevelEditor {
namespace {

namespace Gui = Engine::Gui;
using ExQiv::IO::ScriptableObjects::PersistenceConfiguration;

constexpr float LockWidth = 70;
// The rows below the text box: two of buttons and one for the password.
constexpr int LinesUnderText = 3;

} // namespace

SaveFileTools::SaveFileTools(const std::filesystem::path& playerFolder, Prompts& prompts)
    : _prompts(prompts),
      _configuration(ExQiv::Core::RuntimeResourceContainer::Get<PersistenceConfiguration>()),
      _file(playerFolder / _configuration.filename) {}

void SaveFileTools::Draw() {
    // The panel has just appeared if it was not drawn in the frame before. Last drawn in 41 and
    // now in 42, it was open all along; last drawn in 41 and now in 60, it was away, and the file
    // is read afresh unless that would drop edits.
    const bool hasJustAppeared =
        std::exchange(_lastDrawnFrame, ImGui::GetFrameCount()) != ImGui::GetFrameCount() - 1;
    if (hasJustAppeared && !HasUnsavedWork()) {
        _prompts.Try([this] { Read(); });
    }
    Fields::Heading((_configuration.filename + " " + (_exists ? "" : "(file not exist)")).c_str());
    Fields::Note("Close the game first, or its next save undoes your changes.");
    ImGui::InputTextMultiline("##text", &_text,
                              {-FLT_MIN, -LinesUnderText * ImGui::GetFrameHeightWithSpacing()});
    Gui::Name("Save text");
    DrawButtons();
    DrawPassword();
}

void SaveFileTools::DrawButtons() {
    const ImVec2 size = Fields::Share(2);
    if (Gui::Button("Read again", size)) {
        if (HasUnsavedWork()) {
            _prompts.Ask("The text has changes that are not written.", {{"Drop them", [this] { Read(); }}});
        } else {
            _prompts.Try([this] { Read(); });
        }
    }
    ImGui::SameLine();
    if (Gui::Button("Write", size)) {
        _prompts.Try([this] {
            // The file is compared with the text last read, not with the edited one, to notice a
            // save made in between. A missing file reads as empty text, so a first save is written
            // without a question.
            if (FileText() == _textOnDisk) {
                return Write();
            }
            _prompts.Ask("The game has saved since this text was read.",
                         {{"Replace it", [this] { Write(); }}});
        });
    }
    // This is what the last Read found, not a fresh look at the disk.
    ImGui::BeginDisabled(!_exists);
    if (Gui::Button("Delete", size)) {
        _prompts.Ask("All progress in " + _file.string() + " will be lost.",
                     {{"Delete it", [this] { Delete(); }}});
    }
    ImGui::EndDisabled();
    ImGui::SameLine();
    if (Gui::Button("Open data folder", size)) {
        _prompts.OpenFolder(_file.parent_path());
    }
}

void SaveFileTools::DrawPassword() {
    Fields::Row("Password", [this](const char* id) {
        ImGui::BeginDisabled(_isPasswordLocked);
        ImGui::SetNextItemWidth(-LockWidth - ImGui::GetStyle().ItemSpacing.x);
        ImGui::InputText(id, &_configuration.password);
        // Saves once, when the field is left after an edit, rather than at each key.
        if (ImGui::IsItemDeactivatedAfterEdit()) {
            _prompts.Try([this] { SavePassword(); });
        }
        ImGui::EndDisabled();
        Fields::Tooltip("Reads the saves of older versions. With another, those are lost.");
        ImGui::SameLine();
        _isPasswordLocked ^= Gui::Button(_isPasswordLocked ? "Unlock" : "Lock", ImVec2(LockWidth, 0));
        return false;
    });
}

std::string SaveFileTools::FileText() const {
    return std::filesystem::exists(_file) ? Engine::Resources::ReadFile(_file) : "";
}

void SaveFileTools::Read() {
    _exists = std::filesystem::exists(_file);
    // If reading throws, neither text is assigned, so the user's edits survive.
    _text = _textOnDisk = FileText();
}

void SaveFileTools::Write() {
    // The game would take anything else for a damaged file, and start over.
    Engine::ParseJsonObject(_text);
    std::filesystem::create_directories(_file.parent_path());
    Engine::SafeFile::Write(_file, _text, Engine::SafeFile::NewFile::OwnerOnly);
    Read();
    _prompts.Tell("Written: " + _file.string());
}

void SaveFileTools::Delete() {
    std::filesystem::remove(_file);
    Read();
}

void SaveFileTools::SavePassword() const {
    const std::string asset = std::string(PersistenceConfiguration::ResourcePath) + ".json";
    // The asset is loaded again and one key replaced, so its other settings are kept.
    Engine::Json json = Engine::Resources::LoadJson(asset).Value();
    json["password"] = _configuration.password;
    Gameplay::Utilities::AssetsHelper::SaveJson(asset, Engine::CompactText(json));
}

} // namespace LevelEditor

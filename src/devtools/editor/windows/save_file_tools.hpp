#pragma once

#include "framework/io/persistence_configuration.hpp"

namespace LevelEditor {

class Prompts;

/// Shows, edits and deletes the player's own save file, which the tester never touches.
class SaveFileTools final {
public:
    SaveFileTools(const std::filesystem::path& playerFolder, Prompts& prompts);

    void Draw();

    /// Whether the text has been edited and not written.
    bool HasUnsavedWork() const { return _text != _textOnDisk; }

private:
    void DrawButtons();
    void DrawPassword();
    std::string FileText() const;
    void Read();
    void Write();
    void Delete();
    void SavePassword() const;

    Prompts& _prompts;
    ExQiv::IO::ScriptableObjects::PersistenceConfiguration _configuration;
    std::filesystem::path _file;
    bool _exists = false;
    std::string _text;
    std::string _textOnDisk;
    int _lastDrawnFrame = -1;
    bool _isPasswordLocked = true;
};

} // namespace LevelEditor

#pragma once

#include "engine/core/action.hpp"
#include "engine/host/folder_opener.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace LevelEditor {

/// What the editor tells and asks its user.
class Prompts final {
public:
    struct Answer {
        std::string label;
        Action action;
    };

    /// Shows `text` for a while.
    void Tell(std::string text) { Show(std::move(text), false); }
    /// Runs `action`, and shows what it throws until that is dismissed. Tells whether it ran to its end.
    bool Try(const Action& action);
    /// Blocks all else until one of `answers` or "Cancel" is chosen. The first is the one suggested.
    void Ask(std::string question, std::vector<Answer> answers);

    /// Makes the folder if need be, and shows it as `Follow` does.
    void OpenFolder(const std::filesystem::path& folder);
    /// Tells where the folder is, and whether the system had nothing to show it with whenever it answers.
    void Follow(Engine::FolderOpening opening);

    const std::string& Message() const { return _message; }

    /// The message lies at the bottom of the screen, centred and at most `width` wide.
    void Draw(float width);

private:
    void Show(std::string text, bool isError);
    void HearFromOpener();
    void DrawMessage(float width);
    void DrawQuestion();

    std::string _message;
    bool _isError = false;
    double _shownAt = 0;
    std::string _question;
    std::vector<Answer> _answers;
    Engine::FolderOpening _opening;
    std::string _openingMessage;
};

} // namespace LevelEditor

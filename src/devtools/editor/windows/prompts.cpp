/*
 * Holds one message and one question at a time and draws both over the editor. Try turns an
 * exception into an error message, and Ask stores answers whose actions run later, from
 * DrawQuestion, through Try again. Follow keeps the future of a folder being opened. Draw has to
 * run every frame, since it is what times messages out, brings up the question and polls that
 * future.
 */
#include "devtools/editor/windows/prompts.hpp"

#include "devtools/editor/windows/fields.hpp"
#include "toolkit/kit/look.hpp"
#include "engine/core/time.hpp"
#include "engine/host/app.hpp"

namespace LevelEditor {
namespace {

namespace Gui = Engine::Gui;

constexpr double MessageSeconds = 8;
constexpr float Margin = 12;
constexpr float QuestionWidth = 420;
constexpr const char* QuestionTitle = "Question";

} // namespace

// An error from an earlier moment is cleared before the action runs, while one stamped with the
// present time stays, so a second Try at that same time does not wipe it unread. Only
// std::exception is caught; other types pass through.
bool Prompts::Try(const Action& action) {
    if (_isError && _shownAt < Engine::Time::UnscaledNow()) {
        _message.clear();
    }
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Show(error.what(), true);
        return false;
    }
}

void Prompts::Ask(std::string question, std::vector<Answer> answers) {
    _question = std::move(question);
    _answers = std::move(answers);
    // "Cancel" does nothing but still counts as a choice, so DrawQuestion clears the answers and
    // the question goes away.
    _answers.push_back({"Cancel", [] {}});
}

void Prompts::OpenFolder(const std::filesystem::path& folder) {
    Try([&] {
        std::filesystem::create_directories(folder);
        Follow(Engine::App::Current().GetHost().OpenFolder(folder));
    });
}

void Prompts::Follow(Engine::FolderOpening opening) {
    _opening = std::move(opening);
    _openingMessage = "Opening the folder " + _opening.folder.string();
    Tell(_openingMessage);
    HearFromOpener();
}

void Prompts::HearFromOpener() {
    using namespace std::chrono_literals;
    // valid() has to come first, as waiting on a future without a shared state is undefined. The
    // zero wait only polls, so a frame does not stall on the opener.
    if (!_opening.isShown.valid() || _opening.isShown.wait_for(0s) != std::future_status::ready) {
        return;
    }
    const std::string folder = _opening.folder.string();
    bool isShown = false;
    try {
        isShown = _opening.isShown.get();
    } catch (const std::future_error&) {
        // The opener went without a word.
    }
    // A failure is shown whatever message stands, but success is told only while the opening
    // message is still up, so it does not replace newer news.
    if (!isShown) {
        Show("The system has nothing to show the folder with. It is " + folder, true);
    } else if (_message == _openingMessage) {
        Tell("The folder is " + folder);
    }
}

void Prompts::Show(std::string text, bool isError) {
    _message = std::move(text);
    _isError = isError;
    _shownAt = Engine::Time::UnscaledNow();
}

void Prompts::Draw(float width) {
    HearFromOpener();
    // A message shown at 10 goes in the first frame after 18. Errors do not time out.
    if (!_isError && Engine::Time::UnscaledNow() > _shownAt + MessageSeconds) {
        _message.clear();
    }
    if (!_message.empty()) {
        DrawMessage(width - 2 * Margin);
    }
    if (!_answers.empty()) {
        DrawQuestion();
    }
}

void Prompts::DrawMessage(float width) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({screen.x / 2, screen.y - Margin}, ImGuiCond_Always, {0.5f, 1});
    ImGui::SetNextWindowSize({width, 0});
    ImGui::PushStyleColor(ImGuiCol_WindowBg,
                          Gui::ToImGui(_isError ? Fields::ErrorColor() : Kit::Palette().ink));
    ImGui::Begin("Message", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoFocusOnAppearing);
    Fields::Paragraph(_message, Engine::Colors::White);
    if (ImGui::IsWindowHovered() && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
        _message.clear();
    }
    ImGui::End();
    ImGui::PopStyleColor();
}

void Prompts::DrawQuestion() {
    ImGui::OpenPopup(QuestionTitle);
    ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Always, {0.5f, 0.5f});
    ImGui::SetNextWindowSize({QuestionWidth, 0});
    if (!ImGui::BeginPopupModal(QuestionTitle, nullptr, ImGuiWindowFlags_NoDecoration)) {
        return;
    }
    Fields::Paragraph(_question, Kit::Palette().ink);
    ImGui::Spacing();
    const ImVec2 size = Fields::Share(static_cast<int>(_answers.size()));
    Action chosen;
    for (const Answer& answer : _answers) {
        const bool isSuggested = &answer == &_answers.front();
        if (isSuggested ? Gui::Button(answer.label, Kit::Palette().sky, size)
                        : Gui::Button(answer.label, size)) {
            chosen = answer.action;
            ImGui::CloseCurrentPopup();
        }
        ImGui::SameLine();
    }
    ImGui::EndPopup();
    if (chosen) {
        // The answers go before the action runs, because the action may call Ask itself and its
        // new question would be cleared otherwise.
        _answers.clear();
        Try(chosen);
    }
}

} // namespace LevelEditor

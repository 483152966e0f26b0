/*
 * Starts the tester on the level being edited or on a list of saved levels, and then offers the
 * buttons that work it. Play is the one way in: it prepares the tester through the initializer,
 * subscribes to its outcome and starts it, all inside Prompts::Try. IsPlaying tells the caller
 * which half applies, and DrawControls must be called only while a tester exists.
 */
#include "devtools/editor/windows/tester_panel.hpp"

#include "devtools/editor/level_editor_manager.hpp"
#include "devtools/editor/level_editor_references.hpp"
#include "devtools/editor/windows/fields.hpp"
#include "devtools/editor/windows/prompts.hpp"
#include "devtools/tester/editor_gameplay_controller.hpp"
#include "toolkit/kit/look.hpp"

#include <imgui_stdlib.h>

#include <sstream>

namespace LevelEditor {
namespace {

namespace Gui = Engine::Gui;
using Tester::EditorGameplayController;

std::vector<int> ParseOrder(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<int> order{std::istream_iterator<int>(stream), {}};
    // Reading stops at the first thing that is not a number. "0, 4, 7" is read to its end and
    // gives three IDs, while "0, x" stops at the x, short of the end, and is refused. Empty text
    // gives an empty list.
    if (!stream.eof()) {
        throw std::runtime_error("Level IDs are the numbers in the list, such as 0, 4, 7.");
    }
    return order;
}

} // namespace

void TesterPanel::DrawStart() {
    Fields::Heading("Tester");
    ImGui::BeginDisabled(!_references.levelEditorManager->Level());
    if (Gui::Button("Play this level", Kit::Palette().leaf, Fields::Share(1))) {
        Play(false);
    }
    ImGui::EndDisabled();
    const ImVec2 size = Fields::Share(2);
    ImGui::SetNextItemWidth(size.x);
    ImGui::InputTextWithHint("##order", "level IDs", &_order);
    Gui::Name("Levels order");
    Fields::Tooltip("IDs of saved levels, as in the list above");
    ImGui::SameLine();
    if (Gui::Button("Play in order", size)) {
        Play(true);
    }
}

void TesterPanel::DrawControls() {
    EditorGameplayController& tester = *_initializer.Tester();
    const auto button = [&](const char* label, ImVec2 size, void (EditorGameplayController::*operation)()) {
        if (Gui::Button(label, size)) {
            _prompts.Try([&] { (tester.*operation)(); });
        }
    };
    if (Gui::Button("Back to the editor", Kit::Palette().sky, Fields::Share(1))) {
        // Returns at once, because the rest of the method uses the tester that is being left.
        return _initializer.Leave();
    }
    Fields::Heading("Tester");
    Fields::Note(tester.Level()->LevelParameters().gameMode == Gameplay::GameMode::Cut
                     ? "Swipe across the bands that don't belong."
                     : "Drag bands across the sponge until it has the shape on the card.");
    const ImVec2 third = Fields::Share(3);
    button("Restart", third, &EditorGameplayController::StartLevel);
    ImGui::SameLine();
    button("Hint", third, &EditorGameplayController::ActivateHint);
    ImGui::SameLine();
    button("Undo", third, &EditorGameplayController::UndoBand);
    if (_isInOrder) {
        const ImVec2 half = Fields::Share(2);
        button("Previous", half, &EditorGameplayController::PreviousLevel);
        ImGui::SameLine();
        button("Next", half, &EditorGameplayController::NextLevel);
    }
}

void TesterPanel::Play(bool inOrder) {
    _isInOrder = inOrder;
    const bool hasStarted = _prompts.Try([&] {
        if (!inOrder) {
            _references.levelEditorManager->RequireValid();
        }
        EditorGameplayController& tester =
            _initializer.Enter(inOrder ? ParseOrder(_order) : std::vector<int>());
        // Subscribed before the level starts, so that no outcome can come too early to be heard.
        tester.Decided.Subscribe(*this, [this](bool isWon) { _prompts.Tell(isWon ? "Won." : "Lost."); });
        inOrder ? tester.StartIndexLevel() : tester.StartCurrentLevel();
    });
    if (!hasStarted) {
        // The start may have failed after Enter, which would leave a tester without a running
        // level. It may also have failed before, in RequireValid or ParseOrder, so Leave has to
        // cope with a tester that was never entered.
        _initializer.Leave();
    }
}

} // namespace LevelEditor

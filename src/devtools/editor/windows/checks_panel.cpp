/*
 * Lists what is wrong with the edited level. A refresh from the manager only marks the warnings
 * stale, and the next draw without the left mouse button held works them out again, so the old
 * list stays on screen during a drag.
 */
#include "devtools/editor/windows/checks_panel.hpp"

#include "devtools/baking/level_checks.hpp"
#include "devtools/editor/windows/fields.hpp"
#include "toolkit/kit/look.hpp"

namespace LevelEditor {

ChecksPanel::ChecksPanel(LevelEditorManager& manager) : _manager(manager) {
    manager.Refreshed.Subscribe(*this, [this] { _isStale = true; });
}

void ChecksPanel::Draw() {
    // Checking takes too long for every frame of a drag.
    if (_isStale && !ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
        Check();
    }
    Fields::Heading("Checks");
    ImGui::BeginChild("checks");
    if (!_manager.Problem().empty()) {
        Fields::Paragraph(_manager.Problem(), Fields::ErrorColor());
    } else if (_manager.Level() && _warnings.empty()) {
        Fields::Paragraph("The level is fair, and ready for the game.", Kit::Palette().leaf);
    }
    for (const std::string& warning : _warnings) {
        ImGui::Bullet();
        Fields::Paragraph(warning, Kit::Palette().ink);
    }
    ImGui::EndChild();
}

void ChecksPanel::Check() {
    // Cleared before the check, so a level whose check throws is not tried again until the next
    // refresh.
    _isStale = false;
    _warnings.clear();
    if (_manager.Level() && _manager.Problem().empty()) {
        try {
            _warnings = Baking::CheckLevel(_manager.Snapshot());
        } catch (const std::exception& error) {
            // The error becomes a warning, which keeps Draw from calling the level fair.
            _warnings = {error.what()};
        }
    }
}

} // namespace LevelEditor

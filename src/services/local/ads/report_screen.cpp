/*
 * Draws the sections of a report as folding ImGui blocks, on a component that destroys its own
 * object when it is closed. ShowReport keeps the current screen in one static reference, through
 * which the next report finds and replaces it.
 */
#include "services/local/ads/report_screen.hpp"

#include "engine/core/store.hpp"
#include "engine/gui/full_screen.hpp"
#include "engine/gui/gui.hpp"
#include "engine/gui/gui_component.hpp"

namespace Services::Local {
namespace {

constexpr float NameWidth = 130;

void Draw(const ReportSection& section) {
    const bool isOpen = ImGui::CollapsingHeader(section.heading.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
    // Comes before the early return, so a folded section is named as well.
    Engine::Gui::Name(section.heading);
    if (!isOpen) {
        return;
    }
    for (const auto& [name, value] : section.rows) {
        // Names and values go through "%s" because ImGui would read a percent sign in them as a
        // format.
        ImGui::TextDisabled("%s", name.c_str());
        ImGui::SameLine(NameWidth);
        ImGui::TextWrapped("%s", value.c_str());
    }
}

class ReportScreen final : public Engine::GuiComponent {
public:
    ReportScreen(std::string title, std::function<Report()> write)
        : _title(std::move(title)), _write(std::move(write)) {}

    void OnGui() override {
        const auto drawReport = [this] {
            // ImGui wants EndChild whatever BeginChild returns, so the result is not tested.
            ImGui::BeginChild("report");
            std::ranges::for_each(_write(), Draw);
            ImGui::EndChild();
        };
        if (Engine::Gui::FullScreen(_title, drawReport)) {
            Object().Destroy();
        }
    }

private:
    std::string _title;
    std::function<Report()> _write;
};

} // namespace

void ShowReport(std::string title, std::function<Report()> write) {
    // Empty on the first call, when there is no screen to replace.
    Ref<ReportScreen>& screen = Engine::Static<Ref<ReportScreen>>();
    if (screen) {
        screen->Object().Destroy();
    }
    screen = GameObject::Create("report_screen").Add<ReportScreen>(std::move(title), std::move(write));
    screen->Object().KeepAcrossScenes();
}

} // namespace Services::Local

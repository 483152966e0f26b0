/*
 * Builds one root object that holds the panel and the component that watches its key, with a child
 * object for each window.
 */
#include "devtools/debug/install_debug_panel.hpp"

#include "devtools/debug/content_window.hpp"
#include "devtools/debug/debug_panel.hpp"
#include "devtools/debug/inspector_window.hpp"
#include "devtools/debug/option_list.hpp"
#include "devtools/debug/save_file_content_window.hpp"
#include "engine/input/input.hpp"

namespace Debugging {
namespace {

/// A closed panel does not run, so it can't watch for its own key.
class PanelKey final : public Engine::Component {
public:
    explicit PanelKey(DebugPanel& panel) : _panel(panel) {}

private:
    void Update() override {
        if (Engine::Input::KeyWentDown("F1")) {
            _panel->SetEnabled(!_panel->IsEnabled());
        }
    }

    Ref<DebugPanel> _panel;
};

} // namespace

void InstallDebugPanel() {
    GameObject& root = GameObject::Create("debug_panel");
    root.KeepAcrossScenes();
    DebugPanel& panel = root.Add<DebugPanel>(ListOptions());
    // Starts the panel closed. The key's component stays enabled and can open it.
    panel.SetEnabled(false);
    root.Add<PanelKey>(panel);

    // Each window needs an object of its own: a `DebugWindow` hides by deactivating its whole
    // object, which on the root would stop the key as well.
    root.AddChild("content_window").Add<ExQiv::Core::UI::Debugging::ContentWindow>();
    root.AddChild("inspector_window").Add<ExQiv::Core::UI::Debugging::InspectorWindow>();
    root.AddChild("save_file_window").Add<ExQiv::IO::Debugging::UI::SaveFileContentWindow>();
}

} // namespace Debugging

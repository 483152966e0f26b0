#pragma once

#include "devtools/debug/debug_window.hpp"

namespace ExQiv::Core::UI::Debugging {

/// The running scene as a tree of objects, and the place and components of the one that is picked.
class InspectorWindow final : public DebugWindow<InspectorWindow> {
private:
    std::string Title() const override { return "Inspector"; }
    void DrawContent() override;
    void DrawBranch(GameObject& object);

    Ref<GameObject> _picked;
};

} // namespace ExQiv::Core::UI::Debugging

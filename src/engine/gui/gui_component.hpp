#pragma once

#include "engine/scene/component.hpp"

namespace Engine {

/// A developer's tool that draws its windows with Dear ImGui, over all else. While none is enabled, Dear
/// ImGui does not run. Presses and keys that the windows take never reach the game.
class GuiComponent : public Component {
public:
    /// Once a frame, before the components update, whether or not the frame is drawn.
    virtual void OnGui() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine

/*
 * Lists a renderer in EnabledComponents when it is enabled and removes it when it is disabled.
 */
#include "engine/render/renderer.hpp"

#include "engine/scene/enabled_components.hpp"

namespace Engine {

void Renderer::OnEnable() {
    EnabledComponents<Renderer>::Add(*this);
}

void Renderer::OnDisable() {
    EnabledComponents<Renderer>::Remove(*this);
}

} // namespace Engine

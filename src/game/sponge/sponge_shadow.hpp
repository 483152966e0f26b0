#pragma once

#include "engine/render/renderer.hpp"

namespace Engine {
class ModifierStack;
}

namespace Gameplay {

/// The soft shadow that the sponge on the same object casts on the table: one quad with a small, blurred
/// picture of the deformed rim. It drifts away and pales as the sponge rises.
class SpongeShadow final : public Engine::Renderer {
public:
    /// At `restHeight` in the world, the sponge lies on the table.
    SpongeShadow(Engine::ModifierStack& stack, float restHeight);

    void SetColor(Color color) { _color = color; }

    void Collect(const Engine::Camera& camera, std::vector<Engine::DrawItem>& items) override;

private:
    void Repaint();
    Engine::Mat4 PoseOnTable(float lift) const;

    Ref<Engine::ModifierStack> _stack;
    float _restHeight;
    Color _color = Engine::Colors::Clear;
    Engine::TexturePtr _picture;
    Engine::Material _material;
    Engine::MeshPtr _quad = Engine::Mesh::Create();
    /// The rim that the picture shows.
    std::vector<Vec2> _paintedRim;
};

} // namespace Gameplay

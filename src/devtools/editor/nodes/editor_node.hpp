#pragma once

#include "engine/render/mesh_renderer.hpp"

namespace LevelEditor::Nodes {

/// The handle at one end of a band's place. Move its object, and the editor follows.
class EditorNode final : public Engine::Component {
public:
    explicit EditorNode(Engine::MeshRenderer& sphere) : _meshRenderer(sphere) {}

    Vec3 Position() const { return Object().Position(); }
    bool IsAt(Vec3 position) const;

    void ActivateVisual();
    void DeactivateVisual();
    void SetColor(Color color);

    Event<> Moved;

private:
    void Awake() override { _transformPosition = Position(); }
    void Update() override;

    Ref<Engine::MeshRenderer> _meshRenderer;
    Vec3 _transformPosition{0};
};

/// A handle whose sphere is hidden.
EditorNode& MakeEditorNode(GameObject& parent, Vec3 position);

} // namespace LevelEditor::Nodes

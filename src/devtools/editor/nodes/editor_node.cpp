/*
 * Makes the handles as sphere objects and reports when one is moved. Nothing has to tell a node
 * that it was moved: Update compares the object's position with the last one it stored, so a drag
 * in the scene and a call to SetPosition are noticed alike, on the node's next update.
 */
#include "devtools/editor/nodes/editor_node.hpp"

namespace LevelEditor::Nodes {
namespace {

// Compared with a squared distance, so two places closer than 0.00001 count as the same.
constexpr float LeastSquaredMove = 1e-10f;
constexpr float SphereRadius = 0.3f;

Engine::MeshPtr MakeSphere() {
    constexpr std::uint32_t Steps = 16;
    Engine::MeshData mesh;
    for (std::uint32_t ring = 0; ring <= Steps; ++ring) {
        for (std::uint32_t segment = 0; segment <= Steps; ++segment) {
            const Vec3 normal =
                Engine::Euler({180.0f * ring / Steps, 360.0f * segment / Steps, 0}) * Engine::Axis::Up;
            mesh.positions.push_back(normal * SphereRadius);
            mesh.normals.push_back(normal);
            // Each ring has Steps + 1 = 17 vertices, the last at the same place as the first. A
            // quad joins a vertex to its neighbours in the ring and segment before, so row and
            // column 0 start none: ring 1, segment 1 is vertex 18 and joins 1, 0 and 17.
            if (const std::uint32_t last = ring * (Steps + 1) + segment; ring > 0 && segment > 0) {
                mesh.AddQuadIndices(last, last - Steps - 1, last - Steps - 2, last - 1);
            }
        }
    }
    return Engine::Mesh::Create(std::move(mesh));
}

} // namespace

bool EditorNode::IsAt(Vec3 position) const {
    const Vec3 offset = Position() - position;
    return glm::dot(offset, offset) < LeastSquaredMove;
}

void EditorNode::ActivateVisual() {
    _meshRenderer->SetEnabled(true);
}

void EditorNode::DeactivateVisual() {
    _meshRenderer->SetEnabled(false);
}

void EditorNode::SetColor(Color color) {
    _meshRenderer->GetMaterial().SetColor("_Color", color);
}

void EditorNode::Update() {
    if (!IsAt(_transformPosition)) {
        // Stored before the event is raised, so that a handler which moves the node again is
        // noticed on the next update. Smaller drifts are not stored and add up until they count.
        _transformPosition = Position();
        Moved.Raise();
    }
}

EditorNode& MakeEditorNode(GameObject& parent, Vec3 position) {
    GameObject& object = parent.AddChild("Node");
    object.SetPosition(position);
    auto& node =
        object.Add<EditorNode>(object.Add<Engine::MeshRenderer>(MakeSphere(), Engine::Material::Lit()));
    node.DeactivateVisual();
    return node;
}

} // namespace LevelEditor::Nodes

/*
 * Assembles the sponge's object and forwards calls to its parts. `MakeSponge` hands one mesh to
 * collider, modifier stack and renderer, while `Sponge` itself only keeps references to the
 * renderer, the stack and the shadow. Callers change bulges first and then call `UpdateMesh`,
 * after which the rim can be read.
 */
#include "game/sponge/sponge.hpp"

#include "game/sponge/foam_material.hpp"
#include "game/sponge/sponge_mesh.hpp"
#include "game/sponge/sponge_shadow.hpp"
#include "toolkit/extensions/layers.hpp"
#include "engine/deform/modifier_stack.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Gameplay {

Sponge::Sponge(Engine::MeshRenderer& renderer, Engine::ModifierStack& stack, SpongeShadow& shadow)
    : _meshRenderer(renderer), _stack(stack), _shadow(shadow) {}

Engine::Material& Sponge::Material() const {
    return _meshRenderer->GetMaterial();
}

void Sponge::SetMaterial(const Engine::Material& material) {
    _meshRenderer->SetMaterial(material);
}

void Sponge::SetShadowColor(Color color) {
    _shadow->SetColor(color);
}

void Sponge::UpdateMesh() {
    _stack->ApplyNow();
}

const Engine::Outline& Sponge::DeformedOutline() const {
    return _stack->Rim();
}

void Sponge::SetVisible(bool isVisible) {
    _meshRenderer->SetEnabled(isVisible);
    _shadow->SetEnabled(isVisible);
}

Sponge& MakeSponge(GameObject& parent, const Sponge::Parameters& shape, float height) {
    GameObject& object = parent.AddChild("sponge");
    object.SetLayer(Layers::Sponge);
    object.SetLocalPosition({0, height, 0});
    object.SetLocalScale(Vec3(Sponge::Scale));

    const Engine::MeshPtr mesh = BuildSpongeMesh(shape.outline);
    object.Add<Engine::MeshCollider>(mesh);
    // The mesh is a tenth of world size and the object's scale of 10 makes up for it; the stack
    // gets the inverse, 0.1.
    auto& stack = object.Add<Engine::ModifierStack>(mesh, 1 / Sponge::Scale);
    // Default foam values, until `SetMaterial` replaces them.
    auto& renderer = object.Add<Engine::MeshRenderer>(mesh, MakeFoamMaterial({}));
    return object.Add<Sponge>(renderer, stack, object.Add<SpongeShadow>(stack, height));
}

} // namespace Gameplay

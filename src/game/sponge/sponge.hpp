#pragma once

#include "game/level/sponge_types.hpp"
#include "engine/core/color.hpp"
#include "engine/deform/outline.hpp"
#include "engine/scene/component.hpp"

namespace Engine {
class Material;
class MeshRenderer;
class ModifierStack;
} // namespace Engine

namespace Gameplay {

class SpongeShadow;

/// The slab of foam that the bands squeeze.
class Sponge final : public Engine::Component {
public:
    /// World units to one unit of the mesh.
    static constexpr float Scale = 10;
    static constexpr float HalfThickness = 0.8f;
    /// The height at which the game's sponge stands, and is widest.
    static constexpr float RestHeight = 1;

    /// All that goes with one shape.
    struct Parameters {
        Sponges::SpongeTypes spongeType = Sponges::SpongeTypes::Rectangle;
        /// Counter-clockwise seen from above, evenly spaced, in world units about the sponge's origin.
        Engine::Outline outline;
        Vec3 gameplayCameraStartPosition{0};
        Vec3 environmentCameraStartPosition{0};
        Vec3 environmentCameraFinalPosition{0};
    };

    Sponge(Engine::MeshRenderer& renderer, Engine::ModifierStack& stack, SpongeShadow& shadow);

    /// See `MakeFoamMaterial`.
    Engine::Material& Material() const;
    void SetMaterial(const Engine::Material& material);
    /// Materials are values, so these reach the same one.
    const Engine::Material& SharedMaterial() const { return Material(); }
    void SetSharedMaterial(const Engine::Material& material) { SetMaterial(material); }

    /// The shadow is clear until it is given a colour.
    void SetShadowColor(Color color);

    /// Dents mesh and collider by the bulges as they are now.
    void UpdateMesh();
    /// The widest cross-section as of the last `UpdateMesh`, in world units about the sponge's origin.
    const Engine::Outline& DeformedOutline() const;

    /// Show and hide the sponge with its shadow. Rays hit it either way.
    void EnableMesh() { SetVisible(true); }
    void DisableMesh() { SetVisible(false); }

private:
    void SetVisible(bool isVisible);

    Ref<Engine::MeshRenderer> _meshRenderer;
    Ref<Engine::ModifierStack> _stack;
    Ref<SpongeShadow> _shadow;
};

/// A sponge on the layer `Layers::Sponge`, with its modifier stack, collider and shadow, at the local
/// position (0, `height`, 0). At that height in the world it lies on the table that takes its shadow.
Sponge& MakeSponge(GameObject& parent, const Sponge::Parameters& shape, float height = Sponge::RestHeight);

} // namespace Gameplay

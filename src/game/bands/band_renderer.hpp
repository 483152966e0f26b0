#pragma once

#include "game/bands/band_shape.hpp"
#include "engine/render/renderer.hpp"

#include <array>
#include <optional>

/// Draws a rubber loop and its soft shadow. Fully attached, the loop wraps what reaches from -1 to 1 on its
/// object's x and y axes.
class BandRenderer final : public Engine::Renderer {
public:
    enum class BlendShape { Attach, AttachBend, Cut };

    // The band shader's properties.
    static constexpr const char* OpacityProperty = "_DitherOpacity";
    static constexpr const char* ZOffsetProperty = "_ZOffsetFactor";

    Engine::Material& GetMaterial() { return _material; }
    /// Takes the shader and the properties of `material`; the render state is the band's own.
    void SetMaterial(Engine::Material material);

    /// From 0 to 100; what is set is clamped to that.
    float BlendShapeWeight(BlendShape shape) const { return _weights[static_cast<int>(shape)]; }
    void SetBlendShapeWeight(BlendShape shape, float weight);

    /// The two points of the world between which the unattached loop is held. Attaching sets out from
    /// there, wherever the object has been put since.
    void Hold(Vec3 from, Vec3 to) { _held = {from, to}; }

    BandShape CurrentShape() const;

    void Collect(const Engine::Camera& camera, std::vector<Engine::DrawItem>& items) override;

private:
    void RefreshMesh();

    Engine::Material _material;
    Engine::Material _shadowMaterial;
    std::array<float, 3> _weights{};
    std::pair<Vec3, Vec3> _held{Vec3(0), Vec3(0)};
    Engine::MeshPtr _mesh = Engine::Mesh::Create();
    std::optional<BandShape> _meshShape;
};

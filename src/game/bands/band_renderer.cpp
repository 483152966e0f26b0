#include "game/bands/band_renderer.hpp"

using namespace Engine;

namespace {

/// After the shadows and lines that lie flat in the scene, so that they show through a fading band.
constexpr RenderState BandState{.blend = BlendMode::Alpha, .queue = RenderQueue::Transparent + 10};
constexpr float FullWeight = 100;
/// How far the pieces of a cut band fly on while they fade.
constexpr float FadingDrift = 0.35f;

} // namespace

void BandRenderer::SetMaterial(Material material) {
    _material = std::move(material);
    _material.state = BandState;
}

void BandRenderer::SetBlendShapeWeight(BlendShape shape, float weight) {
    _weights[static_cast<int>(shape)] = glm::clamp(weight, 0.0f, FullWeight);
}

BandShape BandRenderer::CurrentShape() const {
    const Mat4& toWorld = Object().LocalToWorld();
    // The loop looks the same upside down, but its upper strand is the one that is cut.
    const float upright = toWorld[1].y < 0 ? -1 : 1;
    const float cut = BlendShapeWeight(BlendShape::Cut) / FullWeight;
    return {.heldFrom = _held.first,
            .heldTo = _held.second,
            .center = toWorld[3],
            .toEnd = toWorld[0] * upright,
            .toTop = toWorld[1] * upright,
            .attach = BlendShapeWeight(BlendShape::Attach) / FullWeight,
            .bend = BlendShapeWeight(BlendShape::AttachBend) / FullWeight,
            .cut = cut,
            .drift = cut * (1 - _material.GetFloat(OpacityProperty)) * FadingDrift};
}

void BandRenderer::Collect(const Camera&, std::vector<DrawItem>& items) {
    if (!_material) {
        return;
    }
    RefreshMesh();
    // What is in the air casts its shadow on the placed bands, and lets them show through as it fades.
    const bool isInTheAir = _meshShape->attach < 1 || _meshShape->cut > 0.5f;
    _material.state.queue = BandState.queue + (isInTheAir ? 1 : 0);
    _shadowMaterial = _material;
    _shadowMaterial.SetFloat("_Shadow", 1).state.depthWrite = false;
    items.push_back({_mesh, &_shadowMaterial});
    items.push_back({_mesh, &_material});
}

void BandRenderer::RefreshMesh() {
    const BandShape shape = CurrentShape();
    if (std::exchange(_meshShape, shape) == shape) {
        return;
    }
    MeshData& mesh = _mesh->Edit();
    mesh.Clear();
    for (const float side : {-1.0f, 1.0f}) {
        AddTube(mesh, shape.Half(side), shape.cut > 0 ? TubeEnds::Rounded : TubeEnds::Open);
    }
}

/*
 * Builds the crumbs of a cut as small rounded tubes and plays their flight. MakeBandCutting
 * assembles the object, its animator and the link from the animated "curl" value to the crumbs'
 * blend shape. Activate then starts the clip, dresses the crumbs in the band's material and fades
 * them out.
 */
#include "game/bands/band_cutting.hpp"

#include "game/bands/tube_mesh.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/resources.hpp"
#include "engine/render/mesh_renderer.hpp"

using namespace Engine;

namespace {

constexpr float FadeDelay = 0.4f;
constexpr float FadeDuration = 0.2f;
constexpr int CrumbCount = 4;

MeshData BuildCrumb(float curl) {
    constexpr float Radius = 0.09f;
    constexpr float Lift = 2.5f;
    // Only the middle point moves with `curl`, so the straight and the curled crumb have the same
    // number of points.
    const TubePoint line[] = {
        {{-0.15f, 0, 0}, Radius, Lift}, {{0, 0, curl}, Radius, Lift}, {{0.15f, 0, 0}, Radius, Lift}};
    MeshData mesh;
    AddTube(mesh, line, TubeEnds::Rounded);
    return mesh;
}

/// A straight crumb with one blend shape, which curls it.
MeshPtr BuildCrumbMesh() {
    MeshData mesh = BuildCrumb(0);
    const MeshData curled = BuildCrumb(0.12f);
    BlendShape& curl = mesh.blendShapes.emplace_back();
    // A blend shape holds differences from the base mesh, paired by index, so both crumbs must
    // list their vertices in the same order.
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        curl.positions.push_back(curled.positions[i] - mesh.positions[i]);
        curl.normals.push_back(curled.normals[i] - mesh.normals[i]);
    }
    return Mesh::Create(std::move(mesh));
}

} // namespace

BandCutting::BandCutting(Animator& animator) : _animator(animator) {}

void BandCutting::Activate(const Material& bandMaterial) {
    _animator->Play("Cut");
    for (MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>()) {
        renderer->SetMaterial(bandMaterial);
        renderer->GetMaterial().state.queue = RenderQueue::Overlay;
        const Color color = bandMaterial.GetColor("_Color");
        const auto tint = [renderer](Color faded) { renderer->GetMaterial().SetColor("_Color", faded); };
        // Each crumb has its own tween, ending after 0.4 + 0.2 = 0.6, and the first to finish
        // destroys the whole effect. Unequal times would cut the slower fades short.
        TweenBetween(*renderer, color, color.WithAlpha(0), FadeDuration, tint)
            .Delay(FadeDelay)
            .OnComplete([this] { Object().Destroy(); });
    }
}

BandCutting& MakeBandCutting(Vec3 position, Quat rotation) {
    GameObject& object = GameObject::Create("BandCutting");
    object.SetPosition(position);
    object.SetRotation(rotation);
    const MeshPtr crumb = BuildCrumbMesh();
    for (int i = 0; i < CrumbCount; ++i) {
        object.AddChild(fmt::format("Crumb{}", i + 1)).Add<MeshRenderer>(crumb);
    }
    Animator& animator =
        object.Add<Animator>(Resources::Load<AnimatorController>("animations/band_cutting.json"));
    // The renderers are collected once, here, so the crumbs must be added before this. One weight
    // drives them all.
    animator.Bind("curl", 0, [crumbs = object.FindAllInChildren<MeshRenderer>()](float weight) {
        for (MeshRenderer* renderer : crumbs) {
            renderer->SetBlendShapeWeight(0, weight);
        }
    });
    return object.Add<BandCutting>(animator);
}

#include "game/bands/band_cutting.hpp"

#include "engine/animation/animator.hpp"
#include "engine/assets/resources.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/bands/tube_mesh.hpp"

using namespace Engine;

namespace {

constexpr float FadeDelay = 0.4f;
constexpr float FadeDuration = 0.2f;
constexpr int CrumbCount = 4;

MeshPtr BuildCrumbMesh() {
    constexpr float Radius = 0.1f;
    constexpr float Lift = 2.5f;
    const TubePoint line[] = {
        {{-0.11f, 0, 0}, Radius, Lift}, {{0, 0, 0.04f}, Radius, Lift}, {{0.11f, 0, 0}, Radius, Lift}};
    MeshData mesh;
    AddTube(mesh, line, TubeEnds::Rounded);
    return Mesh::Create(std::move(mesh));
}

} // namespace

BandCutting::BandCutting(Animator& animator) : _animator(animator) {}

void BandCutting::Activate(const Material& bandMaterial) {
    _animator->Play("Cut");
    for (MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>()) {
        renderer->SetMaterial(bandMaterial);
        const Color color = bandMaterial.GetColor("_Color");
        const auto tint = [renderer](Color faded) { renderer->GetMaterial().SetColor("_Color", faded); };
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
    const auto controller = Resources::Load<AnimatorController>("animations/band_cutting.json");
    return object.Add<BandCutting>(object.Add<Animator>(controller));
}

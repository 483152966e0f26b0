#include "game/bands/box_cutter.hpp"

#include "game/bands/box_cutter_mesh.hpp"
#include "engine/render/mesh_renderer.hpp"

using namespace Engine;

namespace {

constexpr Vec3 EntryOffset{10, 10, -10};
constexpr Vec3 ExitOffset{10, 2, -10};
constexpr float ApproachDuration = 0.4f;
constexpr float LeaveDuration = 1.4f;

} // namespace

void BoxCutter::Activate(Vec3 targetPos, Action onCut) {
    _cutterSequence.Kill();
    GameObject& knife = Object();
    knife.SetPosition(targetPos + EntryOffset);
    knife.SetActive(true);
    _cutterSequence = Sequence(*this)
                          .Join(knife.TweenPosition(targetPos, ApproachDuration).OnComplete(std::move(onCut)))
                          .Append(knife.TweenPosition(targetPos + ExitOffset, LeaveDuration))
                          .OnComplete([&knife] { knife.SetActive(false); });
}

BoxCutter& MakeBoxCutter(GameObject& parent) {
    GameObject& knife = parent.AddChild("BoxCutter");
    knife.SetActive(false);
    // Held as in a right hand: the handle is raised, and points the way that the knife comes from.
    knife.SetLocalRotation(Euler({0, 45, 0}) * Euler({0, 0, 22}) * Euler({8, 0, 0}));
    Material material = Material::Lit(Colors::White, 0.5f);
    // The blade stays in sight over the foam that springs back and over the rubber that it cuts.
    material.state.depthOffset = 3.5f;
    knife.Add<MeshRenderer>(BuildBoxCutterMesh(), material);
    return knife.Add<BoxCutter>();
}

/*
 * Tracks the bulges that dent the sponge and gathers their changes into one mesh update.
 * `AddNewBulge` makes a waiting bulge, `Squeeze` aims and lists it, and the animation it returns
 * marks the mesh dirty. `LateUpdate` then rebuilds the mesh and tells the listeners.
 */
#include "game/sponge/squeezer.hpp"

#include "game/sponge/bulge_aiming.hpp"
#include "game/sponge/sponge.hpp"
#include "engine/scene/scene.hpp"

using Engine::Bulge;
namespace BulgeAiming = Gameplay::BulgeAiming;

void Squeezer::Initialize(const Level::Parameters& levelParameters) {
    _sponge = Engine::Scene::Current().Find<Gameplay::Sponge>();
    _squeezeAmount = levelParameters.squeezeFactor;
    _previousBulges.clear();
    _emptyBulge = nullptr;
}

Ref<Bulge> Squeezer::AddNewBulge() {
    if (_emptyBulge) {
        return nullptr;
    }
    _emptyBulge = _sponge->Object().Add<Bulge>();
    return _emptyBulge;
}

BulgeAnimation Squeezer::Squeeze(Vec3 firstPos, Vec3 secondPos, bool isPerfect) {
    // Needs a waiting bulge from `AddNewBulge`, as it is dereferenced next. Emptying the slot lets
    // the next band start.
    const Ref<Bulge> bulge = std::exchange(_emptyBulge, nullptr);
    BulgeAiming::Aim(*bulge, firstPos, secondPos, CalculateLength(firstPos, secondPos));
    _previousBulges.push_back({bulge, isPerfect});
    return {bulge, [self = Ref<Squeezer>(*this)] { self->SetMeshDirty(); }};
}

Vec3 Squeezer::GetSqueezeAmount(Vec3 firstPos, Vec3 secondPos) const {
    return BulgeAiming::FullAmount(_squeezeAmount, CalculateLength(firstPos, secondPos));
}

float Squeezer::CalculateLength(Vec3 firstPos, Vec3 secPos) const {
    return BulgeAiming::MeasureWidth(firstPos, secPos, Gameplay::Sponge::RestHeight);
}

// Leaves the pending flag alone, so an update already asked for still runs and is announced.
void Squeezer::ForceUpdateWithoutNotifying() {
    if (_sponge) {
        _sponge->UpdateMesh();
    }
}

Ref<Bulge> Squeezer::RemoveLastSqueeze() {
    if (_previousBulges.empty()) {
        return nullptr;
    }
    const Ref<Bulge> last = _previousBulges.back().bulge;
    _previousBulges.pop_back();
    return last;
}

void Squeezer::RemoveSqueeze(Ref<Bulge> bulge) {
    std::erase_if(_previousBulges, [&](const PlacedBulge& placed) { return placed.bulge == bulge; });
}

void Squeezer::RemoveAllSqueezeInstantly() {
    DestroyBulges(false);
}

void Squeezer::RemoveNonPerfectSqueezes() {
    DestroyBulges(true);
}

void Squeezer::LateUpdate() {
    // The flag is cleared before the event, so a listener that marks the mesh dirty again gets
    // another update on the next pass.
    if (std::exchange(_updateMeshPending, false)) {
        ForceUpdateWithoutNotifying();
        MeshUpdated.Raise();
    }
}

// Covers listed bulges only; one still waiting to be aimed stays.
void Squeezer::DestroyBulges(bool keepPerfectOnes) {
    for (const PlacedBulge& placed : _previousBulges) {
        if (placed.bulge && !(keepPerfectOnes && placed.isPerfect)) {
            placed.bulge->Remove();
        }
    }
    // Drops the entries whose bulge is gone, including those that were destroyed elsewhere.
    std::erase_if(_previousBulges, [](const PlacedBulge& placed) { return !placed.bulge; });
    StartRoutine(UpdateNextFrame());
}

Routine Squeezer::UpdateNextFrame() {
    co_await NextFrame();
    // Announced like any other change, or the bands that stay would keep the pose of the old shape.
    SetMeshDirty();
}

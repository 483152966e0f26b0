#pragma once

#include "game/level/level.hpp"
#include "game/sponge/bulge_animation.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace Gameplay {
class Sponge;
}

/// Keeps one bulge on the sponge for each band, and dents the mesh at most once a frame.
class Squeezer final : public Engine::Component {
public:
    /// Raised at the end of a frame in which the sponge has changed its shape.
    Event<> MeshUpdated;

    /// Takes over the sponge that is in the scene, and forgets all bulges of the one before.
    void Initialize(const Level::Parameters& levelParameters);

    /// A bulge for a band that has just been started. Empty while the bulge of a given-up band still waits.
    Ref<Engine::Bulge> AddNewBulge();
    /// Aims the waiting bulge at a band's line. The animation that is returned drives its amount.
    BulgeAnimation Squeeze(Vec3 firstPos, Vec3 secondPos, bool isPerfect);

    /// The amount of the full dent for a band between two points.
    Vec3 GetSqueezeAmount(Vec3 firstPos, Vec3 secondPos) const;
    /// The sponge's present width along a band's line.
    float CalculateLength(Vec3 firstPos, Vec3 secPos) const;

    void SetMeshDirty() { _updateMeshPending = true; }
    void ForceUpdateWithoutNotifying();

    /// These two only unlist a bulge: its cut animation destroys it.
    Ref<Engine::Bulge> RemoveLastSqueeze();
    void RemoveSqueeze(Ref<Engine::Bulge> bulge);

    /// These two destroy bulges; the sponge lets go a frame later.
    void RemoveAllSqueezeInstantly();
    void RemoveNonPerfectSqueezes();

    /// Called when the stamp touches the sponge, whose shape needs no correction.
    void CorrectSqueezeValues() {}

private:
    struct PlacedBulge {
        Ref<Engine::Bulge> bulge;
        bool isPerfect = false;
    };

    void LateUpdate() override;
    void DestroyBulges(bool keepPerfectOnes);
    Routine UpdateNextFrame();

    Ref<Gameplay::Sponge> _sponge;
    float _squeezeAmount = 0;
    /// In placing order.
    std::vector<PlacedBulge> _previousBulges;
    /// Added, and not yet aimed.
    Ref<Engine::Bulge> _emptyBulge;
    bool _updateMeshPending = false;
};

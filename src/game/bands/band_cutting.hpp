#pragma once

#include "engine/scene/component.hpp"

namespace Engine {
class Animator;
class Material;
} // namespace Engine

/// The crumbs of rubber that fly from a cut.
class BandCutting final : public Engine::Component {
public:
    explicit BandCutting(Engine::Animator& animator);

    /// Scatters the crumbs in the band's colours; once they have faded, the effect destroys itself.
    void Activate(const Engine::Material& bandMaterial);

private:
    Ref<Engine::Animator> _animator;
};

/// At the top of the scene, for a band that is turned by `rotation` and cut at `position`.
BandCutting& MakeBandCutting(Vec3 position, Quat rotation);

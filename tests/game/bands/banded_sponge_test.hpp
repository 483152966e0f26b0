#pragma once

#include "support/sponge_test.hpp"
#include "game/bands/band.hpp"
#include "game/bands/band_material.hpp"
#include "game/bands/sponge_band_animation.hpp"

/// A round sponge with its squeezer, ready for bands.
class BandedSpongeTest : public SpongeTest {
protected:
    static constexpr float SqueezeFactor = 0.6f;
    static constexpr float AttachDuration = 0.5f;

    BandedSpongeTest() {
        StartLevel({.spongeType = Gameplay::Sponges::SpongeTypes::Circle, .squeezeFactor = SqueezeFactor});
    }

    static Vec3 OnPlane(float x, float z) { return {x, Gameplay::NodeHeight, z}; }

    /// Gives a band that has been attached between the two points its animation, which is not playing yet.
    SpongeBandAnimation& Animate(Band& band, Vec3 from, Vec3 to) {
        band.SetAnimation(std::make_shared<SpongeBandAnimation>(
            band, squeezer.Squeeze(from, to, true), squeezer, Engine::Curve(), from, to, AttachDuration,
            nullptr, [this](ISpongeAnimation&) { ++attachedBands; }));
        return *band.SBAnimation();
    }

    const Engine::Material rubber = Gameplay::MakeBandMaterial({});
    int attachedBands = 0;
};

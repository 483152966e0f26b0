#pragma once

#include "support/app_test.hpp"
#include "game/sponge/sponges_settings.hpp"
#include "game/sponge/squeezer.hpp"

/// A test with a squeezer and a sponge, and no bands.
class SpongeTest : public AppTest {
protected:
    void StartLevel(const Level::Parameters& level) {
        if (sponge) {
            sponge->Object().Destroy();
        }
        sponge =
            MakeSponge(stage, Gameplay::SpongesSettings::Instance().GetSpongeParameters(level.spongeType));
        squeezer.Initialize(level);
    }

    /// Dents the sponge as a band does that has sunk in fully.
    Ref<Engine::Bulge> Place(const Gameplay::NodesPair& pair, bool isPerfect = true) {
        squeezer.AddNewBulge();
        const BulgeAnimation animation = squeezer.Squeeze(pair.firstPosition, pair.secondPosition, isPerfect);
        animation.SetFrame(squeezer.GetSqueezeAmount(pair.firstPosition, pair.secondPosition));
        Step();
        return animation.Target();
    }

    GameObject& stage = GameObject::Create("stage");
    Squeezer& squeezer = stage.Add<Squeezer>();
    Ref<Gameplay::Sponge> sponge;
};

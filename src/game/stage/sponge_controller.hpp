#pragma once

#include "game/level/level.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

class GameView;

namespace Gameplay {
class Sponge;
struct SpongesSettings;
} // namespace Gameplay

/// Makes each level's sponge and decides when its view drops, stamps and shakes it.
class SpongeController final : public Engine::Component {
public:
    /// `spongesSettings` outlives the controller.
    SpongeController(const Gameplay::SpongesSettings& spongesSettings, GameView& gameView);

    /// Throws before the first `GenerateSponge`.
    Gameplay::Sponge& Sponge() const { return *_sponge; }

    /// Ends the last attempt and replaces its sponge.
    void GenerateSponge(const Level::Parameters& levelParameters);
    /// Leaves the sponge unstamped and at rest, with nothing waiting to move it and input let through.
    void EndAttempt();

    void SetStampTextureActive(bool active);
    void SetSpongeMaterialForStamp() { SetStampTextureActive(true); }

    /// Remembers that the player has seen this level's target, so that it does not drop in again.
    void UpdatePreviousTarget() { _previousTarget = _currentTarget; }
    void OnLevelSuccessful();
    void OnLevelFail();

    /// Shows the sponge. It drops in only when its target is another than the one last remembered.
    void ActivateFallAnimation();
    void ActivateStampAnimation();
    void FailShake();

private:
    const Gameplay::SpongesSettings& _spongesSettings;
    Ref<GameView> _gameView;
    Ref<Gameplay::Sponge> _sponge;
    std::string _currentTarget;
    std::string _previousTarget;
};

/// The picture that the level prints, on its way to being decoded; a clear one for a level that has none.
Engine::TexturePtr LoadStampPicture(const Level::Parameters& levelParameters);

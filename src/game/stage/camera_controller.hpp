#pragma once

#include "game/level/sponge_types.hpp"
#include "game/stage/game_cameras.hpp"
#include "engine/scene/component.hpp"

namespace Gameplay {

struct SpongesSettings;

/// Places the two cameras for a sponge's shape, and pulls them back after a win.
class CameraController final : public Engine::Component {
public:
    /// `spongesSettings` outlives the controller.
    CameraController(GameCameras gameCameras, const SpongesSettings& spongesSettings);

    Engine::Camera& GameplayCamera() const { return *_cameras.gameplayCamera; }

    /// At once, ending a move that is under way.
    void GoNear(Sponges::SpongeTypes spongeType);
    void GoAway();

private:
    GameCameras _cameras;
    const SpongesSettings& _spongesSettings;
    Sponges::SpongeTypes _spongeType{};
};

} // namespace Gameplay

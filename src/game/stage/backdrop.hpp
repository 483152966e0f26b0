#pragma once

#include "game/stage/backdrop_art.hpp"

namespace Gameplay {

/// The table under the sponge: a flat picture that faces the environment camera, measured in units of the
/// UI. It keeps its surface covering the screen and its props at their anchors.
class Backdrop final : public Engine::Component {
public:
    Backdrop(std::shared_ptr<const BackdropArt> art, Engine::MeshRenderer& surface,
             std::vector<Ref<GameObject>> props);

private:
    void LateUpdate() override;

    std::shared_ptr<const BackdropArt> _art;
    Ref<Engine::MeshRenderer> _surface;
    /// One for each prop of the art.
    std::vector<Ref<GameObject>> _props;
    Vec2 _laidOutFor{0};
};

/// The backdrop of a folder such as "themes/basic"; see `BackdropArt::Load`.
Backdrop& MakeBackdrop(GameObject& parent, const std::filesystem::path& themeFolder,
                       const GameCameras& cameras);

} // namespace Gameplay

#pragma once

#include "game/skins/background_skin.hpp"
#include "game/stage/game_cameras.hpp"
#include "engine/scene/component.hpp"

namespace Gameplay::Skins {

class BackgroundSkinAsset;

/// Puts a theme's object in the scene, and tells the screens to take its colours.
class SelectedSkinSetter final : public Engine::Component {
public:
    explicit SelectedSkinSetter(GameCameras cameras) : _cameras(std::move(cameras)) {}

    /// Makes the object anew, also for the theme that is there already.
    void ApplySkin(const BackgroundSkin& skin);

    Event<BackgroundSkin> onSkinChange;

private:
    GameCameras _cameras;
    Ref<BackgroundSkinAsset> _currentSkinAsset;
};

} // namespace Gameplay::Skins

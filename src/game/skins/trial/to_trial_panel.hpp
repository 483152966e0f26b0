#pragma once

#include "game/skins/skins_fwd.hpp"
#include "engine/ui/image.hpp"

namespace Gameplay {

/// The wave of suds that covers the scene while the trial's theme is put in.
class ToTrialPanel final : public Engine::Component {
public:
    ToTrialPanel(Skins::BackgroundSkinsManager& skins, Engine::Image& cover);

    /// Covers the screen, calls `callback` and starts the change to the trial. It draws back when that is
    /// done.
    void BeginAnimate(Action callback);

private:
    void Awake() override;

    void OnChangeToTrialExecuted();
    Engine::Tween TweenCover(float from, float to);

    Ref<Skins::BackgroundSkinsManager> _skins;
    Ref<Engine::Image> _cover;
};

/// As large as `parent`.
ToTrialPanel& MakeToTrialPanel(GameObject& parent, Skins::BackgroundSkinsManager& skins);

} // namespace Gameplay

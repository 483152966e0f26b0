#pragma once

#include "game/skins/skins_fwd.hpp"
#include "engine/scene/component.hpp"

namespace Engine {
class Panel;
}

namespace Gameplay::UI::Meta::SkinsProgress {

/// Opens the progress panel of the stage that the player is in.
class SkinsPanel final : public Engine::Component {
public:
    SkinsPanel(Skins::BackgroundSkinsManager& skins, Engine::Panel& mainPanel, Engine::Panel& trialPanel);

    void StartLevel();

private:
    Ref<Skins::BackgroundSkinsManager> _skins;
    Ref<Engine::Panel> _skinMainProgressPanel;
    Ref<Engine::Panel> _skinTrialProgressPanel;
};

/// With the three panels, in the HUD's slot for them.
SkinsPanel& MakeSkinsPanel(const Hud& hud, Skins::BackgroundSkinsManager& skins);

} // namespace Gameplay::UI::Meta::SkinsProgress

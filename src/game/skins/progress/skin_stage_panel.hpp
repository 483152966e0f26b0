#pragma once

#include "game/skins/skins_fwd.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/panel.hpp"

namespace Gameplay::UI::Meta::SkinsProgress {

/// The panels that tell where the player stands with the themes; one is open at a time.
inline constexpr const char* StagePanelGroup = "skin_stage";

/// What the three panels above the level share: they keep some cards in the selected theme's colour.
class SkinStagePanel : public Engine::Panel {
public:
    struct Setup {
        Engine::PanelManager& panelManager;
        Skins::BackgroundSkinsManager& skins;
        std::vector<Ref<Engine::Image>> backgrounds;
    };

protected:
    explicit SkinStagePanel(Setup setup);

    Skins::BackgroundSkinsManager& SkinsManager() const { return *_skins; }

    void OnInit() override;

private:
    void OnSkinChange(const Skins::BackgroundSkin& skin);

    Ref<Skins::BackgroundSkinsManager> _skins;
    std::vector<Ref<Engine::Image>> _backgrounds;
};

} // namespace Gameplay::UI::Meta::SkinsProgress

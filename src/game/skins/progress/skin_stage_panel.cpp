/*
 * Paints the given background images in the UI colour of each newly reported skin. The
 * subscription is made in OnInit, so a subclass that overrides it has to call this version or its
 * cards stop following the theme.
 */
#include "game/skins/progress/skin_stage_panel.hpp"

#include "game/skins/background_skins_manager.hpp"
#include "game/skins/selected_skin_setter.hpp"

namespace Gameplay::UI::Meta::SkinsProgress {

SkinStagePanel::SkinStagePanel(Setup setup)
    : Panel(setup.panelManager, {.group = StagePanelGroup}),
      _skins(setup.skins),
      _backgrounds(std::move(setup.backgrounds)) {}

void SkinStagePanel::OnInit() {
    _skins->SelectedSkinSetter().onSkinChange.Subscribe(*this, &SkinStagePanel::OnSkinChange);
}

void SkinStagePanel::OnSkinChange(const Skins::BackgroundSkin& skin) {
    for (const Ref<Engine::Image>& background : _backgrounds) {
        background->SetColor(skin.UIParameters().uiBackgroundColor);
    }
}

} // namespace Gameplay::UI::Meta::SkinsProgress

/*
 * Picks the progress panel to open at a level's start from the manager's current stage, and builds
 * the panels that it picks from. The factory puts them in the HUD's slot and hands two of them to
 * the component, which keeps references and opens at most one for each StartLevel.
 */
#include "game/skins/progress/skins_panel.hpp"

#include "game/screens/hud.hpp"
#include "game/skins/background_skins_manager.hpp"
#include "game/skins/progress/no_progress_panel.hpp"
#include "game/skins/progress/skin_main_progress_panel.hpp"
#include "game/skins/progress/skin_trial_progress_panel.hpp"

namespace Gameplay::UI::Meta::SkinsProgress {

SkinsPanel::SkinsPanel(Skins::BackgroundSkinsManager& skins, Engine::Panel& mainPanel,
                       Engine::Panel& trialPanel)
    : _skins(skins), _skinMainProgressPanel(mainPanel), _skinTrialProgressPanel(trialPanel) {}

void SkinsPanel::StartLevel() {
    // In the None stage neither panel is opened from here.
    if (_skins->SkinType() == Skins::SkinType::Trial) {
        _skinTrialProgressPanel->Open();
    } else if (_skins->SkinType() == Skins::SkinType::Main) {
        _skinMainProgressPanel->Open();
    }
}

SkinsPanel& MakeSkinsPanel(const Hud& hud, Skins::BackgroundSkinsManager& skins) {
    const SkinStagePanel::Setup setup{hud.panelManager, skins, {hud.titleBackground, hud.targetCard}};
    RectTransform& slot = hud.progressSlot;
    // The component gets no reference to this panel, so StartLevel can't open it.
    AddRect(slot, "no_progress").Add<NoProgressPanel>(setup);
    Engine::Panel& mainPanel = MakeSkinMainProgressPanel(slot, setup);
    return slot.Add<SkinsPanel>(skins, mainPanel, MakeSkinTrialProgressPanel(slot, setup));
}

} // namespace Gameplay::UI::Meta::SkinsProgress

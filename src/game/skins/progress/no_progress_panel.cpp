/*
 * Opens the panel at each level start that finds all rewarded skins unlocked, on top of the
 * recolouring its base sets up.
 */
#include "game/skins/progress/no_progress_panel.hpp"

#include "game/flow/gameplay_controller.hpp"
#include "game/skins/background_skins_manager.hpp"

namespace Gameplay::UI::Meta::SkinsProgress {

void NoProgressPanel::OnInit() {
    SkinStagePanel::OnInit();
    GameplayController::OnLevelStarted().Subscribe(*this, [this] {
        if (SkinsManager().AllRewardedSkinsUnlocked()) {
            Open();
        }
    });
}

} // namespace Gameplay::UI::Meta::SkinsProgress

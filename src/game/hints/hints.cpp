/*
 * Puts the hint feature together in the HUD's hint slot, with one reading of the config for all
 * its parts.
 */
#include "game/hints/hints.hpp"

#include "game/feedback/vibration_controller.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/hints/hint_reminder.hpp"
#include "game/hints/hint_reward_popup.hpp"
#include "game/hints/hint_tutorial.hpp"
#include "game/hints/hint_unlock_panel.hpp"
#include "game/screens/hud.hpp"
#include "game/screens/ingame_content.hpp"
#include "game/stage/level_end_fxs.hpp"
#include "framework/parameterization/configs.hpp"

namespace UI {

HintButton& MakeHints(const Hud& hud, Gameplay::GameplayController& controller, const GameplayData& scene) {
    GameObject& slot = hud.hintSlot;
    const auto config = Configs::ReadObject<HintConfig>(HintConfig::Key);
    // `config` ends with this function. The button and the reminder can outlive it because each
    // stores a copy of its part.
    const HintButton::Parts parts{
        .view = MakeHintButtonView(slot),
        .unlockPanel = MakeHintUnlockPanel(scene.levelEndFXs->HintUnlockFX(), config.freeStarterPack),
        .hintRewardPopup = MakeHintRewardPopup(),
        .vibrationController = scene.sharedReferences.vibrationController,
        .gameplayController = controller,
    };
    hud.ingameContent.AddThemedBackground(*parts.view.iconBackground);
    // Has to exist before the tutorial and the reminder, which keep a reference to it. The
    // tutorial also subscribes to its events.
    auto& hint = slot.Add<HintButton>(parts, config);
    MakeHintTutorial(slot, hint);
    MakeHintReminder(slot, hint, config.hintReminderConfig);
    return hint;
}

} // namespace UI

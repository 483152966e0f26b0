/*
 * Shows the progress of a trial stage beside the picture and name of the skin being tried, and
 * builds that row. The panel opens itself when the change-to-trial process has executed; opening
 * refreshes the label and then lets the base class rebuild the pips.
 */
#include "game/skins/progress/skin_trial_progress_panel.hpp"

#include "game/skins/background_skins_manager.hpp"
#include "toolkit/kit/widgets.hpp"

namespace Gameplay::UI::Meta::SkinsProgress {

SkinTrialProgressPanel::SkinTrialProgressPanel(Setup setup, ProgressRow row, Skins::SkinLabel label)
    : SkinProgressPanel(std::move(setup), std::move(row)), _label(std::move(label)) {}

int SkinTrialProgressPanel::EntriesAmount() const {
    return Skins::BackgroundSkinsManager::TrialStageLength;
}

void SkinTrialProgressPanel::OnInit() {
    SkinProgressPanel::OnInit();
    SkinsManager().ChangeToTrialProcess().OnProcessExecuted().Subscribe(
        *this, &SkinTrialProgressPanel::OnChangeToTrialExecuted);
}

void SkinTrialProgressPanel::OnOpen() {
    _label.Show(SkinsManager().SelectedSkin());
    SkinProgressPanel::OnOpen();
}

void SkinTrialProgressPanel::OnChangeToTrialExecuted() {
    // With nothing left to unlock the panel stays shut, under the same condition that opens
    // NoProgressPanel at a level start.
    if (!SkinsManager().AllRewardedSkinsUnlocked()) {
        Open();
    }
}

SkinTrialProgressPanel& MakeSkinTrialProgressPanel(GameObject& parent, SkinStagePanel::Setup setup) {
    constexpr float nameWidth = 250;
    RectTransform& panel = AddRect(parent, "trial_progress");
    const ProgressRow row = MakeProgressRow(panel, {});
    RectTransform& pips = *row.pips;
    // Takes the place where the pips begin, so it must be laid out before they are moved. With
    // their left offset at 92, the name is centred at 217 and ends at 342; the pips then start at
    // 350, leaving a gap of 8.
    RectTransform& name = AddRect(row.bar->Object(), "name")
                              .At(Anchor::Left, {pips.OffsetMin().x + nameWidth / 2, 3}, {nameWidth, 48});
    pips.SetOffsets(pips.OffsetMin() + Vec2(nameWidth + 8, 0), pips.OffsetMax());

    const Skins::SkinLabel label{AddRowIcon(row, "tried", Anchor::Left),
                                 Kit::MakeLabel(name, "", {.size = 38, .wraps = false})};
    AddRowIcon(row, "gift", Anchor::Right).SetSprite(Kit::Icon("gift"));
    return panel.Add<SkinTrialProgressPanel>(std::move(setup), row, label);
}

} // namespace Gameplay::UI::Meta::SkinsProgress

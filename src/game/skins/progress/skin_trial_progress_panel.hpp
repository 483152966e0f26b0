#pragma once

#include "game/skins/progress/skin_progress_panel.hpp"
#include "game/skins/skin_label.hpp"

namespace Gameplay::UI::Meta::SkinsProgress {

/// The theme that is being tried, and how many of its levels are left.
class SkinTrialProgressPanel final : public SkinProgressPanel {
public:
    SkinTrialProgressPanel(Setup setup, ProgressRow row, Skins::SkinLabel label);

private:
    int EntriesAmount() const override;
    void OnInit() override;
    void OnOpen() override;

    void OnChangeToTrialExecuted();

    Skins::SkinLabel _label;
};

SkinTrialProgressPanel& MakeSkinTrialProgressPanel(GameObject& parent, SkinStagePanel::Setup setup);

} // namespace Gameplay::UI::Meta::SkinsProgress

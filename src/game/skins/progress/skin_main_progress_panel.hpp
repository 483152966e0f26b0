/*
 * Declares the progress row for the main stage, framed by the pictures of the selected and the
 * target theme.
 */
#pragma once

#include "game/skins/progress/skin_progress_panel.hpp"

namespace Gameplay::UI::Meta::SkinsProgress {

/// The way from the selected theme to the next one.
class SkinMainProgressPanel final : public SkinProgressPanel {
public:
    SkinMainProgressPanel(Setup setup, ProgressRow row, Engine::Image& prevTargetSkinIconOutput,
                          Engine::Image& targetSkinIconOutput);

private:
    // Decides how many pips are built, up to the base class's limit.
    int EntriesAmount() const override;
    void OnInit() override;
    void OnOpen() override;

    // Called on a skin change rather than on opening.
    void ShowSelectedSkin(const Skins::BackgroundSkin& skin);

    Ref<Engine::Image> _prevTargetSkinIconOutput;
    Ref<Engine::Image> _targetSkinIconOutput;
};

SkinMainProgressPanel& MakeSkinMainProgressPanel(GameObject& parent, SkinStagePanel::Setup setup);

} // namespace Gameplay::UI::Meta::SkinsProgress

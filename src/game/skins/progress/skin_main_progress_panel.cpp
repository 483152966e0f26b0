/*
 * Shows the main stage as a row of pips between two theme pictures, and builds that row. The
 * pictures are refreshed at different moments: the left one whenever the selected skin changes,
 * the right one when the panel opens. The pips and their progress come from the base class, so
 * both overrides here have to call it.
 */
#include "game/skins/progress/skin_main_progress_panel.hpp"

#include "game/skins/background_skins_manager.hpp"
#include "game/skins/selected_skin_setter.hpp"
#include "framework/logging/log.hpp"

#include <fmt/format.h>

namespace Gameplay::UI::Meta::SkinsProgress {

SkinMainProgressPanel::SkinMainProgressPanel(Setup setup, ProgressRow row,
                                             Engine::Image& prevTargetSkinIconOutput,
                                             Engine::Image& targetSkinIconOutput)
    : SkinProgressPanel(std::move(setup), std::move(row)),
      _prevTargetSkinIconOutput(prevTargetSkinIconOutput),
      _targetSkinIconOutput(targetSkinIconOutput) {}

int SkinMainProgressPanel::EntriesAmount() const {
    // The base class asks for this at each opening, so the row follows a stage length that
    // changes.
    return SkinsManager().MainStageLength();
}

void SkinMainProgressPanel::OnInit() {
    SkinProgressPanel::OnInit();
    SkinsManager().SelectedSkinSetter().onSkinChange.Subscribe(*this,
                                                               &SkinMainProgressPanel::ShowSelectedSkin);
}

void SkinMainProgressPanel::OnOpen() {
    const Skins::BackgroundSkin& target = SkinsManager().TargetSkin();
    Log::Info("SkinMainProgressPanel", fmt::format("OnOpen. TargetSkin: [{}]", ToString(target.Name())));
    _targetSkinIconOutput->SetSprite(target.UIParameters().icon);
    SkinProgressPanel::OnOpen();
}

void SkinMainProgressPanel::ShowSelectedSkin(const Skins::BackgroundSkin& skin) {
    _prevTargetSkinIconOutput->SetSprite(skin.UIParameters().icon);
}

SkinMainProgressPanel& MakeSkinMainProgressPanel(GameObject& parent, SkinStagePanel::Setup setup) {
    RectTransform& panel = AddRect(parent, "main_progress");
    // The row is 600 wide with five pips and 680 with nine; seven give 640. Longer stages add pips
    // but no more width.
    const ProgressRow row =
        MakeProgressRow(panel, {.resizing = {{.sizeRange = {600, 680}, .entriesAmountRange = {5, 9}}}});
    Engine::Image& selected = AddRowIcon(row, "selected", Anchor::Left);
    Engine::Image& target = AddRowIcon(row, "target", Anchor::Right);
    return panel.Add<SkinMainProgressPanel>(std::move(setup), row, selected, target);
}

} // namespace Gameplay::UI::Meta::SkinsProgress

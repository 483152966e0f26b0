#pragma once

#include "game/skins/progress/animator_entry_progress_bar.hpp"
#include "game/skins/progress/skin_stage_panel.hpp"

namespace Gameplay::UI::Meta::SkinsProgress {

/// The strip under the title: a pill with room for a picture at each end, and for pips between.
struct ProgressRow {
    Ref<AnimatorEntryProgressBar> bar;
    Ref<Engine::Image> background;
    Ref<RectTransform> pips;
};

/// A new child of `panel`, hidden until a level starts.
ProgressRow MakeProgressRow(GameObject& panel, AnimatorEntryProgressBar::Settings settings);
/// A framed picture at the `Anchor::Left` or `Anchor::Right` end of the row.
Engine::Image& AddRowIcon(const ProgressRow& row, std::string name, Vec2 end);

/// A panel with a pip for each level of its stage.
class SkinProgressPanel : public SkinStagePanel {
protected:
    SkinProgressPanel(Setup setup, ProgressRow row);

    virtual int EntriesAmount() const = 0;

    void OnInit() override;
    void OnOpen() override;

private:
    void InstantiateObjects();

    ProgressRow _row;
    Engine::AnimatorController _pipStates;
};

} // namespace Gameplay::UI::Meta::SkinsProgress

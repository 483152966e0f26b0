#pragma once

#include "game/skins/progress/skin_stage_panel.hpp"

namespace Gameplay::UI::Meta::SkinsProgress {

/// Takes the place of the pips once every theme is unlocked.
class NoProgressPanel final : public SkinStagePanel {
public:
    explicit NoProgressPanel(Setup setup) : SkinStagePanel(std::move(setup)) {}

private:
    void OnInit() override;
};

} // namespace Gameplay::UI::Meta::SkinsProgress

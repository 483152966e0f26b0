#pragma once

#include "game/screens/ui_controller_base.hpp"

namespace UI {

/// The level tester's HUD: only the band counter.
class EditorUIController final : public UIControllerBase {
public:
    explicit EditorUIController(UI::BandsPanel& bandsPanel) : UIControllerBase(bandsPanel) {}

    void Initialize(Gameplay::GameMode gameMode, int bandsCount) {
        BandsPanel().Initialize(gameMode, bandsCount);
    }
};

} // namespace UI

#pragma once

#include "game/screens/bands_panel.hpp"

namespace UI {

/// What a play mode reports to the screen.
class UIControllerBase : public Engine::Component {
public:
    UI::BandsPanel& BandsPanel() const { return *_bandsPanel; }

    void OnBandSpend() { _bandsPanel->DecreaseBandAmount(); }
    void IncreaseBandAmount(int amount) { _bandsPanel->ChangeBandAmount(amount); }
    /// The screens follow the level events, so there is nothing to do here.
    void OnLevelSuccessful() {}

protected:
    explicit UIControllerBase(UI::BandsPanel& bandsPanel) : _bandsPanel(bandsPanel) {}

private:
    Ref<UI::BandsPanel> _bandsPanel;
};

} // namespace UI

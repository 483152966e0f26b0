#pragma once

#include "toolkit/popups/popup_manager.hpp"

namespace LumoGames::PopupSystem::Examples {

/// Shows how a screen uses a `PopupManager`. Q and W open and close the options, E and R the pause, and
/// T and Y the win.
class SampleUiController final : public Engine::Component {
public:
    explicit SampleUiController(Scripts::PopupManager& popupManager) : _popupManager(popupManager) {}

private:
    void Awake() override;
    void Update() override;

    Ref<Scripts::PopupManager> _popupManager;
};

/// The whole sample. The options hide what is under them and close at a tap beside them; the pause lies over
/// what is there; the win closes everything else, and makes newcomers wait.
Scripts::PopupManager& MakeSampleScene();

} // namespace LumoGames::PopupSystem::Examples

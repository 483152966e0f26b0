#pragma once

#include "toolkit/popups/popup.hpp"

namespace Engine {
class Toggle;
}

namespace Gameplay::Core::Controllers {
class SoundController;
class VibrationController;
} // namespace Gameplay::Core::Controllers

namespace UI {

/// The sound and vibration switches, the consent windows and the policy pages. It is shown while its object
/// is active.
class SettingsScreen final : public LumoGames::PopupSystem::Scripts::PopupOf<SettingsScreen> {
public:
    using SoundController = Gameplay::Core::Controllers::SoundController;
    using VibrationController = Gameplay::Core::Controllers::VibrationController;

    /// `cmpButton` is the last row in `frame`, which closes up without it.
    SettingsScreen(Engine::Toggle& soundToggle, Engine::Toggle& vibrationToggle, GameObject& cmpButton,
                   Engine::RectTransform& frame);

    void Construct(SoundController& soundController, VibrationController& vibrationController);

    void SetCMPButtonActiveState();

    void OnSoundToggleValueChanged(bool value);
    void OnVibrationToggleValueChanged(bool value);
    void OnPrivacyPolicyButtonClicked();
    void OnTermsOfUseButtonClicked();
    void OnShowGDPRButtonClicked();
    void OnShowCMPButtonClicked();
    void OnCloseButtonClicked();

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    Routine LockedDuring(Routine consentWindow);
    void SetLocked(bool isLocked);

    Ref<Engine::Toggle> _soundToggle;
    Ref<Engine::Toggle> _vibrationToggle;
    Ref<GameObject> _cmpButton;
    Ref<Engine::RectTransform> _frame;
    Vec2 _fullSize;
    Ref<SoundController> _soundController;
    Ref<VibrationController> _vibrationController;
};

/// It starts closed, on a canvas of its own.
SettingsScreen& MakeSettingsScreen(SettingsScreen::SoundController& soundController,
                                   SettingsScreen::VibrationController& vibrationController);

} // namespace UI

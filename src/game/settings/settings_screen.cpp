/*
 * Builds the settings dialog and runs it: the switches are passed on to the sound and vibration
 * controllers and reported to analytics, the links open pages in the browser, and the two consent
 * buttons start routines that hide the dialog while their window is up. MakeSettingsScreen lays
 * out the rows on an inactive root, hands the controllers over and connects the buttons, so that
 * Start finds them ready when the screen first opens. Closing merely deactivates the object, so
 * one screen serves for repeated openings.
 */
#include "game/settings/settings_screen.hpp"

#include "game/feedback/sound_controller.hpp"
#include "game/feedback/vibration_controller.hpp"
#include "framework/analysis/analytics.hpp"
#include "framework/consents/user_consents.hpp"
#include "framework/ui/window_root.hpp"
#include "toolkit/kit/dialog.hpp"
#include "toolkit/popups/animation/subtle_animation_strategy.hpp"
#include "services/browser/browser.hpp"
#include "services/browser/links.hpp"
#include "services/services.hpp"
#include "engine/core/bool_text.hpp"
#include "engine/ui/canvas_group.hpp"

namespace UI {
namespace {

constexpr float Width = 800;
constexpr float LinkHeight = 130;

RectTransform& AddRow(GameObject& content, std::string name, int index) {
    // Rows are placed by pitch, not by the height of those above, so an inactive row leaves its
    // gap. The cmp row can go because it is the last.
    return AddRect(content, std::move(name)).AcrossTop(float(index) * Kit::RowPitch, Kit::RowHeight);
}

Engine::Button& MakePolicyLink(GameObject& content, const std::string& name, Vec2 corner) {
    // Two links share the width with a gap of 20 between them: 800 / 2 - 10 gives 390 each. The
    // corner is both anchor and pivot, so the links keep to the bottom of the content whatever its
    // height.
    RectTransform& rect = AddRect(content, name).At(corner, {0, -20}, {Width / 2 - 10, LinkHeight});
    return Kit::MakeLink(rect.SetPivot(corner), "settings_" + name);
}

} // namespace

SettingsScreen::SettingsScreen(Engine::Toggle& soundToggle, Engine::Toggle& vibrationToggle,
                               GameObject& cmpButton, RectTransform& frame)
    : _soundToggle(soundToggle),
      _vibrationToggle(vibrationToggle),
      _cmpButton(cmpButton),
      _frame(frame),
      _fullSize(frame.SizeDelta()) {}

void SettingsScreen::Construct(SoundController& soundController, VibrationController& vibrationController) {
    _soundController = soundController;
    _vibrationController = vibrationController;
}

void SettingsScreen::Awake() {
    using LumoGames::PopupSystem::Scripts::AnimationStrategy::SubtleAnimationStrategy;
    SetAnimationStrategy(std::make_shared<SubtleAnimationStrategy>(0.25f, 0.1f, 1));
}

void SettingsScreen::Start() {
    SetCMPButtonActiveState();
    _soundToggle->SetOn(_soundController->Enabled());
    _vibrationToggle->SetOn(_vibrationController->Enabled());
    // Only now, or showing a saved switch would be reported as the player's action.
    _soundToggle->ValueChanged.Subscribe(*this, &SettingsScreen::OnSoundToggleValueChanged);
    _vibrationToggle->ValueChanged.Subscribe(*this, &SettingsScreen::OnVibrationToggleValueChanged);
}

void SettingsScreen::OnDisable() {
    // The routine that would have unlocked it has just been stopped.
    SetLocked(false);
}

void SettingsScreen::SetCMPButtonActiveState() {
    const bool isNeeded = UserConsents::NeedShowCMPButton();
    _cmpButton->SetActive(isNeeded);
    // Worked out from the size at construction, not the current one, so that calling this again
    // doesn't take a second row's pitch off.
    _frame->SetSizeDelta(_fullSize - Vec2(0, isNeeded ? 0 : Kit::RowPitch));
}

void SettingsScreen::OnSoundToggleValueChanged(bool value) {
    _soundController->SetEnabled(value);
    Analytics::SendSettingsAction(fmt::format("sound_{}", Engine::BoolText(value)));
}

void SettingsScreen::OnVibrationToggleValueChanged(bool value) {
    _vibrationController->SetEnabled(value);
    Analytics::SendSettingsAction(fmt::format("vibration_{}", Engine::BoolText(value)));
}

void SettingsScreen::OnPrivacyPolicyButtonClicked() {
    Analytics::SendSettingsAction("privacy_clicked");
    Services::Get<Services::IBrowser>().Open(Services::Links::PrivacyPolicy());
}

void SettingsScreen::OnTermsOfUseButtonClicked() {
    Analytics::SendSettingsAction("terms_clicked");
    Services::Get<Services::IBrowser>().Open(Services::Links::TermsOfUse());
}

void SettingsScreen::OnShowGDPRButtonClicked() {
    StartRoutine(LockedDuring(UserConsents::ShowGDPREnumerator()));
    Analytics::SendSettingsAction("gdpr_clicked");
}

void SettingsScreen::OnShowCMPButtonClicked() {
    StartRoutine(LockedDuring(UserConsents::ShowCMPEnumerator()));
    Analytics::SendSettingsAction("cmp_clicked");
}

void SettingsScreen::OnCloseButtonClicked() {
    Object().SetActive(false);
}

// The consent routine runs as one of this screen's own, and the unlocking waits for it to end. If
// the screen is disabled meanwhile, the last line isn't reached and OnDisable unlocks instead.
Routine SettingsScreen::LockedDuring(Routine consentWindow) {
    SetLocked(true);
    co_await StartRoutine(std::move(consentWindow));
    SetLocked(false);
}

void SettingsScreen::SetLocked(bool isLocked) {
    // The object stays active while locked, since deactivating it would stop the routine that is
    // waiting to unlock it.
    CanvasGroup().SetInteractable(!isLocked);
    // Or its edges would show around the window in front of it.
    CanvasGroup().SetAlpha(isLocked ? 0 : 1);
}

SettingsScreen& MakeSettingsScreen(SettingsScreen::SoundController& soundController,
                                   SettingsScreen::VibrationController& vibrationController) {
    GameObject& root = ExQiv::UI::MakeWindowRoot("settings_screen", Kit::SortOrder::Popups);
    // Inactive before the component is added, so that Start can't run ahead of Construct, whose
    // controllers it reads.
    root.SetActive(false);
    root.Add<Engine::CanvasGroup>();
    // Four pitches for the rows, then the links. They hang 20 below the content's edge, so the
    // height takes 20 off LinkHeight, and their top meets the end of the fourth pitch.
    const Kit::PopupFrame frame = Kit::MakeDialog(
        root, {.titleTerm = "settings_title", .contentSize = {Width, 4 * Kit::RowPitch + LinkHeight - 20}});
    GameObject& content = frame.content;

    Engine::Toggle& sound =
        Kit::MakeSwitchRow(AddRow(content, "sound", 0), "settings_sound", soundController.Enabled(), "sound");
    Engine::Toggle& vibration = Kit::MakeSwitchRow(AddRow(content, "vibration", 1), "settings_vibration",
                                                   vibrationController.Enabled(), "vibration");
    Engine::Button& gdpr = Kit::MakeButtonRow(AddRow(content, "gdpr", 2), "consent_title", "shield");
    Engine::Button& cmp = Kit::MakeButtonRow(AddRow(content, "cmp", 3), "consent_choices_title", "megaphone");

    auto& screen = root.Add<SettingsScreen>(sound, vibration, cmp.Object(), frame.frame);
    screen.Construct(soundController, vibrationController);
    gdpr.Clicked.Subscribe(screen, &SettingsScreen::OnShowGDPRButtonClicked);
    cmp.Clicked.Subscribe(screen, &SettingsScreen::OnShowCMPButtonClicked);
    MakePolicyLink(content, "privacy_policy", Anchor::BottomLeft)
        .Clicked.Subscribe(screen, &SettingsScreen::OnPrivacyPolicyButtonClicked);
    MakePolicyLink(content, "terms_of_use", Anchor::BottomRight)
        .Clicked.Subscribe(screen, &SettingsScreen::OnTermsOfUseButtonClicked);
    frame.close->Clicked.Subscribe(screen, &SettingsScreen::OnCloseButtonClicked);
    return screen;
}

} // namespace UI

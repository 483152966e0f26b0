/*
 * Counts the time since a level began and, if no touch comes before the delay is over, shows a
 * hand at the hint button. `_shouldShowHintReminder` arms the count: a level start sets it, and a
 * touch or the reminder itself clears it. The hand goes away at a touch or when its time is up.
 */
#include "game/hints/hint_reminder.hpp"

#include "game/flow/gameplay_controller.hpp"
#include "game/hints/hint_button.hpp"
#include "game/hints/hint_data.hpp"
#include "game/screens/click_blocker.hpp"
#include "framework/core/delayed_action.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"

namespace UI {

HintReminder::HintReminder(HintButton& hint, const HintReminderConfig& config, GameObject& hand,
                           ClickBlocker& reminderBlockBg)
    : _hint(hint), _config(config), _hand(hand), _reminderBlockBg(reminderBlockBg) {}

void HintReminder::Awake() {
    Hide();
    Gameplay::GameplayController::OnLevelStarted().Subscribe(*this, &HintReminder::OnLevelStarted);
}

void HintReminder::OnLevelStarted() {
    _hintReminderTimer = 0;
    // Stays unarmed while the hints are locked, as there would be nothing to point at.
    _shouldShowHintReminder = _config.enabled && !HintData::Get().isLocked;
    if (_shouldShowHintReminder) {
        ShowNoBlock([this] { OnAnyMove(); });
    }
}

void HintReminder::Update() {
    // Comes before the early return, because a touch must also hide a hand that is already shown,
    // when the count is no longer armed.
    if (Engine::Input::PointerWentDown()) {
        OnAnyMove();
    }
    if (!_shouldShowHintReminder) {
        return;
    }
    // A pending free hint holds the reminder back, since the tutorial has a hand of its own.
    if (_hintReminderTimer >= static_cast<float>(_config.remindDelay) && !_hint->TutorialShowing()) {
        RemindAboutHint();
    } else {
        _hintReminderTimer += Engine::Time::DeltaTime();
    }
}

void HintReminder::RemindAboutHint() {
    // Limits the reminder to one per level start. Left armed, it would begin anew in every frame.
    _shouldShowHintReminder = false;
    ShowNoBlock([this] { Hide(); });
    HandSetActive(true);
    _waitForClose.Stop();
    _waitForClose =
        DelayedAction::BySeconds(*this, static_cast<float>(_config.remindDuration), [this] { Hide(); });
}

void HintReminder::OnAnyMove() {
    _shouldShowHintReminder = false;
    Hide();
}

void HintReminder::Hide() {
    _waitForClose.Stop();
    HandSetActive(false);
    _reminderBlockBg->Hide();
}

void HintReminder::ShowNoBlock(Action callback) {
    _reminderBlockBg->ShowDetectOnly(std::move(callback));
}

HintReminder& MakeHintReminder(GameObject& slot, HintButton& hint, const HintReminderConfig& config) {
    GameObject& root = AddRect(slot, "hint_reminder");
    ClickBlocker& detector = MakeClickBlocker(root);
    return root.Add<HintReminder>(hint, config, MakePointingHand(root), detector);
}

} // namespace UI

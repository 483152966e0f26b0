#pragma once

#include "game/configs/hint_config.hpp"
#include "engine/scene/component.hpp"

namespace UI {

class ClickBlocker;
class HintButton;

/// Points at the hint button for a while when a level has begun and the player does not touch the screen.
class HintReminder final : public Engine::Component {
public:
    HintReminder(HintButton& hint, const HintReminderConfig& config, GameObject& hand,
                 ClickBlocker& reminderBlockBg);

    void RemindAboutHint();
    void OnAnyMove();
    void Hide();
    void ShowNoBlock(Action callback);
    void HandSetActive(bool enabled) { _hand->SetActive(enabled); }

private:
    void Awake() override;
    void Update() override;
    void OnLevelStarted();

    Ref<HintButton> _hint;
    HintReminderConfig _config;
    Ref<GameObject> _hand;
    Ref<ClickBlocker> _reminderBlockBg;
    bool _shouldShowHintReminder = false;
    float _hintReminderTimer = 0;
    RoutineHandle _waitForClose;
};

/// `slot` holds the button.
HintReminder& MakeHintReminder(GameObject& slot, HintButton& hint, const HintReminderConfig& config);

} // namespace UI

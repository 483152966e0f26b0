/*
 * Hides and locks a canvas group on enabling, then unlocks and fades it in after a delay.
 */
#include "game/screens/lose_it_ui_behaviour.hpp"

#include "framework/parameterization/configs.hpp"

void LoseItUIBehaviour::OnEnable() {
    // Read at the first enabling and kept from then on.
    if (!_loseItDelay) {
        _loseItDelay = Configs::Read(ConfigsNames::LoseItDelay, &ConfigValue::AsFloat);
    }
    Conceal();
    StartRoutine(Reveal());
}

void LoseItUIBehaviour::OnDisable() {
    // Stops a pending `Reveal` from showing the group after it was concealed.
    StopAllRoutines();
    Conceal();
}

Routine LoseItUIBehaviour::Reveal() {
    co_await WaitForSeconds(*_loseItDelay);
    CompleteTweens(*_sbjCanvasGroup);
    _sbjCanvasGroup->SetInteractable(true);
    _sbjCanvasGroup->TweenFade(1, 0.8f);
}

void LoseItUIBehaviour::Conceal() {
    if (_sbjCanvasGroup) {
        KillTweens(*_sbjCanvasGroup);
        _sbjCanvasGroup->SetAlpha(0);
        _sbjCanvasGroup->SetInteractable(false);
    }
}

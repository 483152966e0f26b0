/*
 * Slides its own rect between two x positions on the level events; a failed level is not listened
 * to, so the button then stays where it is.
 */
#include "game/screens/button_hide_animation.hpp"

#include "game/flow/gameplay_controller.hpp"
#include "engine/ui/rect_transform.hpp"

namespace UI {

void ButtonHideAnimation::Awake() {
    Gameplay::GameplayController::OnLevelCompleted().Subscribe(*this, &ButtonHideAnimation::HideButton);
    Gameplay::GameplayController::OnLevelStarted().Subscribe(*this, &ButtonHideAnimation::ShowButton);
}

void ButtonHideAnimation::SlideTo(float x) {
    // A level may start while the button is still sliding out; two tweens must not pull at x
    // together.
    KillTweens(Rect());
    Rect().TweenX(x, _animationTime).With(Ease::OutBack);
}

} // namespace UI

/*
 * Grows the target card when a level starts and shrinks it after a win; a loss leaves it in view.
 */
#include "game/screens/target_shape_panel.hpp"

#include "game/flow/gameplay_controller.hpp"

namespace UI {
namespace {

constexpr float ScaleTime = 0.4f;

} // namespace

using Gameplay::GameplayController;

void TargetShapePanel::OnEnable() {
    GameplayController::OnLevelStarted().Subscribe(*this, &TargetShapePanel::Show);
    GameplayController::OnLevelCompleted().Subscribe(*this, &TargetShapePanel::Hide);
}

void TargetShapePanel::OnDisable() {
    GameplayController::OnLevelStarted().Unsubscribe(*this);
    GameplayController::OnLevelCompleted().Unsubscribe(*this);
}

void TargetShapePanel::Show() {
    // Ends a `Hide` that is still in its delay or shrinking, which would otherwise take the new
    // level's card away.
    KillTweens(Object());
    Object().TweenScale(1, ScaleTime).With(Ease::OutBack);
}

void TargetShapePanel::Hide() {
    Object().TweenScale(0, ScaleTime).With(Ease::InBack).Delay(1);
}

} // namespace UI

#include "game/screens/ingame_content.hpp"

#include "game/flow/gameplay_controller.hpp"

namespace UI {
namespace {

constexpr float FadeTime = 0.4f;

} // namespace

void IngameContent::Awake() {
    _group->SetAlpha(0);
    _group->SetInteractable(false);
    Gameplay::GameplayController::OnLevelStarted().Subscribe(*this, &IngameContent::Show);
    Gameplay::GameplayController::OnLevelCompleted().Subscribe(*this, &IngameContent::Hide);
}

void IngameContent::Show() {
    KillTweens(*_group);
    _group->SetInteractable(true);
    _group->TweenFade(1, FadeTime);
}

void IngameContent::Hide() {
    _group->TweenFade(0, FadeTime).Delay(1).OnComplete([group = _group] { group->SetInteractable(false); });
}

} // namespace UI

/*
 * Fades the group of HUD controls in when a level starts and out after it is completed, and
 * recolours the registered graphics when the skin changes. The `AddThemed...` methods only collect
 * references, so a graphic takes its colour at the next skin change after it was added.
 */
#include "game/screens/ingame_content.hpp"

#include "game/flow/gameplay_controller.hpp"
#include "game/skins/selected_skin_setter.hpp"
#include "toolkit/kit/buttons.hpp"

namespace UI {
namespace {

constexpr float FadeTime = 0.4f;

} // namespace

void IngameContent::Construct(Gameplay::Skins::SelectedSkinSetter& selectedSkinSetter) {
    selectedSkinSetter.onSkinChange.Subscribe(*this, &IngameContent::OnSkinChange);
}

void IngameContent::AddThemedButton(const Kit::IconButton& button) {
    _icons.emplace_back(button.icon);
    AddThemedBackground(button.face);
}

void IngameContent::AddThemedBackground(Engine::Graphic& background) {
    _backgrounds.emplace_back(background);
}

void IngameContent::Awake() {
    // Hidden and locked until the first level starts.
    _group->SetAlpha(0);
    _group->SetInteractable(false);
    Gameplay::GameplayController::OnLevelStarted().Subscribe(*this, &IngameContent::Show);
    Gameplay::GameplayController::OnLevelCompleted().Subscribe(*this, &IngameContent::Hide);
}

void IngameContent::Show() {
    // A fade-out from the last win may still be waiting or running; left alive, it would hide and
    // lock the controls of the new level.
    KillTweens(*_group);
    _group->SetInteractable(true);
    _group->TweenFade(1, FadeTime);
}

void IngameContent::Hide() {
    // The controls stay usable for 1.4 seconds after a win, as the lock comes when the delay and
    // the fade are over. The callback holds its own reference to the group and does not need this
    // component.
    _group->TweenFade(0, FadeTime).Delay(1).OnComplete([group = _group] { group->SetInteractable(false); });
}

void IngameContent::OnSkinChange(const Gameplay::Skins::BackgroundSkin& skin) {
    for (const Ref<Engine::Graphic>& icon : _icons) {
        icon->SetColor(skin.UIParameters().uiDefaultButtonColor);
    }
    for (const Ref<Engine::Graphic>& background : _backgrounds) {
        background->SetColor(skin.UIParameters().uiBackgroundColor);
    }
}

} // namespace UI

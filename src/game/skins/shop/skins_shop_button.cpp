/*
 * Makes the HUD's button for the shop and keeps its dot and its visibility in step with the game.
 * After the scene is ready, a routine subscribes to the offer panel, to theme changes and to level
 * starts. The offer's opening and closing fade the button out and in, and the dot is asked of the
 * manager afresh each time and not counted here.
 */
#include "game/skins/shop/skins_shop_button.hpp"

#include "game/flow/game_scene_state.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/screens/hud.hpp"
#include "game/screens/ingame_content.hpp"
#include "game/skins/background_skins_manager.hpp"
#include "game/skins/selected_skin_setter.hpp"
#include "game/skins/shop/skins_shop_panel.hpp"
#include "game/skins/trial/skin_offer_panel.hpp"

namespace {

constexpr float FadeTime = 0.8f;

} // namespace

void SkinsShopButton::OnClick() {
    _parts.panelManager->Open<SkinsShopPanel>();
}

Routine SkinsShopButton::FollowWhenReady() {
    // The offer panel is looked up only after the wait, so Start doesn't depend on the order in
    // which the scene is put together.
    co_await WaitUntil(Gameplay::Core::GameSceneState::IsReady);
    RefreshNotification();
    auto& offer = _parts.panelManager->Get<Gameplay::UI::Meta::SkinsPurchase::SkinOfferPanel>();
    offer.Opened.Subscribe(*this, [this] { SetShown(false); });
    offer.Closed.Subscribe(*this, [this] {
        SetShown(true);
        // An accepted offer purchases a theme, so the dot may have to change when the button
        // returns.
        RefreshNotification();
    });
    _parts.skins->SelectedSkinSetter().onSkinChange.Subscribe(
        *this, [this](const Gameplay::Skins::BackgroundSkin&) { RefreshNotification(); });
    Gameplay::GameplayController::OnLevelStarted().Subscribe(*this, &SkinsShopButton::RefreshNotification);
}

void SkinsShopButton::SetShown(bool isShown) {
    // Takes effect at once, while the fade lasts 0.8 seconds, so a button that is fading out no
    // longer opens the shop.
    _parts.button->SetInteractable(isShown);
    // A fade still under way would go on writing the opacity against the new one, as when an offer
    // closes soon after it opened.
    KillTweens(*_parts.canvasGroup);
    _parts.canvasGroup->TweenFade(isShown ? 1 : 0, FadeTime);
}

void SkinsShopButton::RefreshNotification() {
    _parts.notification->SetActive(_parts.skins->SomeUnlockedSkinWasNeverSelected());
}

SkinsShopButton& MakeSkinsShopButton(const UI::Hud& hud, Gameplay::Skins::BackgroundSkinsManager& skins) {
    RectTransform& rect = AddRect(hud.shopSlot, "shop");
    const Kit::IconButton look = Kit::MakeIconButton(rect, "shop");
    hud.ingameContent.AddThemedButton(look);
    auto& button = rect.Add<SkinsShopButton>(SkinsShopButton::Parts{
        hud.panelManager, skins, look.button, rect.Add<Engine::CanvasGroup>(), Kit::MakeDot(rect)});
    look.button.Clicked.Subscribe(button, &SkinsShopButton::OnClick);
    return button;
}

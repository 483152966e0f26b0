/*
 * Builds the offer wall's button inside a slot of the HUD and its popup as a window root of its
 * own, then hands both to the HUD's controller. Each object is switched off before its main
 * component is added, so neither is seen until something switches it on.
 */
#include "game/offer_wall/offer_wall.hpp"

#include "game/offer_wall/almedia_offer_button.hpp"
#include "game/offer_wall/almedia_popup.hpp"
#include "game/screens/hud.hpp"
#include "framework/ui/window_root.hpp"
#include "toolkit/kit/dialog.hpp"
#include "engine/ui/canvas_group.hpp"

namespace UI {
namespace {

using namespace Almedia;

AlmediaOfferButton& MakeButton(GameObject& slot) {
    RectTransform& rect = AddRect(slot, "offer_wall");
    rect.Object().SetActive(false);
    return rect.Add<AlmediaOfferButton>(Kit::MakeIconButton(rect, "coins", Engine::Colors::White).button);
}

AlmediaPopup& MakePopup() {
    RectTransform& root = ExQiv::UI::MakeWindowRoot("offer_wall_popup", Kit::SortOrder::Popups);
    root.Object().SetActive(false);
    root.Add<Engine::CanvasGroup>();

    const Kit::PopupFrame popup =
        Kit::MakeDialog(root, {.titleTerm = "offer_wall_title", .contentSize = {760, 800}});
    // The well takes the top 340 of the content's 800. The text starts at 365 and ends at 615,
    // which leaves 185 below it.
    RectTransform& well = AddRect(popup.content, "well").AcrossTop(0, 340);
    Kit::MakeWell(well);
    Kit::MakeIcon(AddRect(well, "gift").At(Anchor::Center, {-120, 0}, Vec2(270)), "gift");
    Kit::MakeIcon(AddRect(well, "coins").At(Anchor::Center, {140, -20}, Vec2(230)), "coins");
    Kit::MakeLabel(AddRect(popup.content, "text").AcrossTop(365, 250), "offer_wall_text");
    return root.Add<AlmediaPopup>(*popup.close, Kit::MakeAcceptButton(popup.content, "offer_wall_link"));
}

} // namespace

void AddOfferWall(const Hud& hud) {
    hud.controller.SetAlmediaViews(MakeButton(hud.offerWallSlot), MakePopup());
}

} // namespace UI

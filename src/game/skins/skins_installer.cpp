/*
 * Puts together the themes' part of the scene: one object carries the setter, the manager and the
 * in-game skins, and the screens are then built around the manager. Control runs from the top
 * down, as each step takes what the earlier ones made. The preload stands apart and uses only the
 * saved name.
 */
#include "game/skins/skins_installer.hpp"

#include "game/io/skins_data.hpp"
#include "game/screens/hud.hpp"
#include "game/screens/ingame_content.hpp"
#include "game/skins/in_game_background_skins.hpp"
#include "game/skins/selected_skin_setter.hpp"
#include "game/skins/shop/skins_shop_button.hpp"
#include "game/skins/shop/skins_shop_panel.hpp"
#include "game/skins/trial/skin_offer_panel.hpp"
#include "game/skins/trial/to_trial_animation_controller.hpp"
#include "game/skins/trial/to_trial_panel.hpp"
#include "game/stage/backdrop_art.hpp"

namespace Gameplay::Skins {
namespace {

/// Over the results, but under a window that the win's sequence opens.
constexpr int TransitionOrder = (Kit::SortOrder::Results + Kit::SortOrder::Windows) / 2;

} // namespace

InstalledSkins InstallSkins(GameObject& world, const GameCameras& cameras, const UI::Hud& hud) {
    GameObject& object = world.AddChild("Skins");
    auto& setter = object.Add<SelectedSkinSetter>(cameras);
    auto& manager = object.Add<BackgroundSkinsManager>(BackgroundSkin::LoadAll(), setter);
    GameObject& transition = Kit::MakeCanvas("theme_transition", TransitionOrder).Object();
    // The manager is completed in a second step because the in-game skins and the trial panel take
    // the manager themselves, so it has to exist before they do.
    manager.Construct(object.Add<InGameBackgroundSkins>(manager, setter),
                      MakeToTrialPanel(transition, manager));
    UI::Meta::SkinsProgress::ToTrialAnimation::MakeToTrialAnimation(transition, manager);

    // Precedes the making of the shop button, which adds itself to this content as a themed
    // button.
    hud.ingameContent.Construct(setter);
    UI::Meta::SkinsPurchase::MakeSkinOfferPanel(hud.panelManager, manager);
    MakeSkinsShopPanel(hud.panelManager, manager);
    MakeSkinsShopButton(hud, manager);
    return {manager, UI::Meta::SkinsProgress::MakeSkinsPanel(hud, manager)};
}

void PreloadSavedSkin() {
    const auto saved = IO::SkinsData::Get().selectedSkinName;
    // Without a saved selection the Basic theme's folder is taken.
    BackdropArt::Load(BackgroundSkin::Folder(saved.value_or(BackgroundSkinName::Basic)));
}

} // namespace Gameplay::Skins

/*
 * Runs one tile of the shop: it reads the theme's state from the save data and the player's stage
 * from the manager, and answers taps. Refresh works out all marks anew from that state, so
 * whatever changes the state calls it afterwards. A tap leads to SelectSkin, directly for an owned
 * theme or by way of ShowRewarded for one still to be bought. Entries learn of each other's
 * selection through the event of the layout they share.
 */
#include "game/skins/shop/shop_entry_controller.hpp"

#include "game/analysis/game_analytics.hpp"
#include "game/io/skins_data.hpp"
#include "game/skins/background_skins_manager.hpp"
#include "game/skins/in_game_background_skins.hpp"
#include "game/skins/selected_skin_setter.hpp"
#include "game/skins/shop/shop_layout_controller.hpp"
#include "game/stage/backdrop_art.hpp"
#include "framework/advertisement/rewarded.hpp"
#include "toolkit/kit/widgets.hpp"
#include "engine/tween/punch.hpp"

namespace {

namespace Rewarded = ExQiv::Advertisement::Advertising::Rewarded;
using Gameplay::IO::SkinInfo;
using Gameplay::IO::SkinsData;
using Gameplay::Skins::BackgroundSkin;
using Gameplay::Skins::SkinType;

constexpr float PunchTime = 0.35f;
constexpr int PunchVibrato = 10;
// The shake in units for a full swing: 1 moves the holder 30 to one side, and -0.5 moves it 15 to
// the other.
constexpr float ShakeDistance = 30;
constexpr float PulseGrowth = 0.1f;
/// A little colour is left, to tempt.
constexpr float UnboughtGreyness = 0.8f;

} // namespace

ShopEntryController::ShopEntryController(Gameplay::Skins::BackgroundSkinsManager& skins, ShopTile tile)
    : _skins(skins), _tile(std::move(tile)) {}

void ShopEntryController::Initialize(const BackgroundSkin& backgroundSkin, ShopLayoutController& layout) {
    _backgroundSkin = &backgroundSkin;
    _shopLayoutController = layout;
    // A disabled entry is left as it is, because OnEnable refreshes it later.
    if (IsActiveAndEnabled()) {
        Refresh();
    }
}

void ShopEntryController::OnEntryClicked() {
    // Being closed is tested before ownership, so an entry with isForceClosed shakes even if its
    // theme has been purchased.
    if (IsClosed()) {
        Shake();
    } else if (BackgroundSkinInfo().isPurchased) {
        SelectSkin();
        Refresh();
    } else if (!Rewarded::IsShowing()) {
        // Owned, not hosted: a video that was watched pays even if the shop has been closed meanwhile.
        Engine::StartRoutine(*this, ShowRewarded());
    }
}

SkinInfo& ShopEntryController::BackgroundSkinInfo() const {
    // Looked up by name on each call and returned by reference, so that ShowRewarded can write the
    // purchase into the record itself.
    return SkinsData::Get().GetSkinInfo(_backgroundSkin->Name());
}

bool ShopEntryController::IsSkinSelected() const {
    const BackgroundSkin* selected = _skins->InGameBackgroundSkins().SelectedBackgroundSkin();
    if (!selected || IsClosed()) {
        return false;
    }
    // A trial compares names with the saved theme to return to. The main stage compares addresses,
    // so an equal copy of the selected theme would not count. In the None stage no entry is
    // selected.
    if (_skins->SkinType() == SkinType::Trial) {
        return _backgroundSkin->Name() == SkinsData::Get().previousSkinName;
    }
    return _skins->SkinType() == SkinType::Main && _backgroundSkin == selected;
}

void ShopEntryController::OnEnable() {
    // The event only takes the mark off the other entries. The chosen one gets its own from the
    // Refresh that follows SelectSkin.
    _shopLayoutController->OnEntrySelected.Subscribe(*this, [this](const ShopEntryController* entry) {
        if (entry != this) {
            _tile.selectionImage->SetActive(false);
        }
    });
    // A stage can end behind the open shop.
    _skins->SelectedSkinSetter().onSkinChange.Subscribe(*this, [this](const BackgroundSkin&) { Refresh(); });
    Refresh();
    // A closed theme can't be chosen, so no art is loaded for it.
    if (!IsClosed()) {
        _art = Gameplay::BackdropArt::Load(_backgroundSkin->MainParameters().skinAsset);
    }
}

void ShopEntryController::Update() {
    // Polls for the video, and only ever hides the mark; showing it is left to Refresh. The test
    // of the mark comes first, so that an entry without one skips the lookups.
    if (_tile.loadingImage->IsActive() && !WaitsForVideo()) {
        _tile.loadingImage->SetActive(false);
    }
}

void ShopEntryController::OnDisable() {
    // The layout is empty until Initialize has set it, hence the test before it is used.
    if (_skins && _shopLayoutController) {
        _shopLayoutController->OnEntrySelected.Unsubscribe(*this);
        _skins->SelectedSkinSetter().onSkinChange.Unsubscribe(*this);
    }
    _art.reset();
}

void ShopEntryController::Refresh() {
    const SkinInfo& info = BackgroundSkinInfo();
    const bool isOpen = !IsClosed();
    _tile.label.Show(*_backgroundSkin);
    // Has to follow Show, which sets the name to the theme's own colour and would undo the muted
    // one.
    if (!isOpen) {
        _tile.label.name->Label().SetColor(Kit::Palette().muted);
    }
    _tile.label.icon->Object().SetActive(isOpen);
    _tile.label.icon->SetGreyness(info.isPurchased ? 0 : UnboughtGreyness);
    _tile.lockedIcon->SetActive(!isOpen);
    // The video mark needs an open theme that isn't purchased; the loading mark needs the same and
    // also that no video is loaded, so the two can be on together.
    _tile.watchAddImage->SetActive(isOpen && !info.isPurchased);
    _tile.newImage->SetActive(isOpen && info.isNeverSelected);
    _tile.loadingImage->SetActive(WaitsForVideo());
    _tile.selectionImage->SetActive(IsSkinSelected());
}

bool ShopEntryController::IsClosed() const {
    return isForceClosed || BackgroundSkinInfo().isLocked;
}

bool ShopEntryController::WaitsForVideo() const {
    return !IsClosed() && !BackgroundSkinInfo().isPurchased && !Rewarded::IsLoaded();
}

Routine ShopEntryController::ShowRewarded() {
    co_await Rewarded::ShowIfLoaded(true, "purchase_skin_in_shop");
    // Whatever ends without a reward leaves here, before the save data is touched.
    if (!Rewarded::LastReward()) {
        _shopLayoutController->TryInstantiateVideoNotReadyPopup();
        Shake();
        co_return;
    }
    // The purchase is stored before the theme is selected, and Refresh comes last, so that the
    // tile drops its greyness and its video mark.
    BackgroundSkinInfo().isPurchased = true;
    _skins->Save();
    SelectSkin();
    GameAnalytics::SendSkinUnlock("shop", _backgroundSkin->Name());
    Refresh();
}

void ShopEntryController::SelectSkin() {
    // In a trial only the theme to return to changes: the scene keeps the tried one, and the tile
    // doesn't pulse.
    if (_skins->SkinType() == SkinType::Trial) {
        _skins->UpdatePreviousSkin(_backgroundSkin->Name());
        _shopLayoutController->InvokeOnEntrySelected(*this);
        return;
    }
    // Asked before SetSelectedSkin, since afterwards the answer would be about the new selection.
    // A tap on the theme already selected raises no event but still pulses and sets it again.
    if (!IsSkinSelected()) {
        _shopLayoutController->InvokeOnEntrySelected(*this);
    }
    Pulse();
    _skins->InGameBackgroundSkins().SetSelectedSkin(*_backgroundSkin, {}, {}, false);
}

void ShopEntryController::Shake() {
    Punch([holder = _tile.holder](float swing) { holder->SetX(ShakeDistance * swing); });
}

void ShopEntryController::Pulse() {
    Punch([holder = _tile.holder](float swing) {
        holder->Object().SetLocalScale(Vec3(1 + PulseGrowth * swing));
    });
}

void ShopEntryController::Punch(std::function<void(float)> apply) {
    // Finishes a running swing before the next begins. A pulse writes only the scale, so a shake
    // that it cut short would leave the holder off to one side.
    CompleteTweens(*_tile.holder);
    Engine::Punch(*_tile.holder, PunchTime, PunchVibrato, 1, std::move(apply));
}

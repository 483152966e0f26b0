/*
 * Moves the player through the themes as levels are won, with the state in the saved SkinsData and
 * a few flags that live only in memory. Initialize reads the order, and StartLevel puts state and
 * screen in step before play. A win then passes through four level events: progress is counted, a
 * trial that is due is saved, the screens are told, and last the new theme is brought in while the
 * level controller waits. Once no theme is left locked, the component disables itself and so stops
 * hearing those events.
 */
#include "game/skins/background_skins_manager.hpp"

#include "game/analysis/game_analytics.hpp"
#include "game/configs/background_skin_order.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/io/skins_data.hpp"
#include "game/level/levels_manager.hpp"
#include "game/skins/in_game_background_skins.hpp"
#include "game/skins/selected_skin_setter.hpp"
#include "game/skins/trial/to_trial_panel.hpp"
#include "game/stage/backdrop_art.hpp"
#include "framework/core/mono_singleton.hpp"
#include "framework/io/saves.hpp"
#include "framework/logging/log.hpp"
#include "framework/parameterization/configs.hpp"
#include "framework/parameterization/configs_names.hpp"
#include "engine/core/saturating.hpp"

#include <fmt/format.h>

namespace Gameplay::Skins {
namespace {

namespace ConfigsNames = ExQiv::Parameterization::ConfigsNames;
using IO::SkinInfo;
using IO::SkinsData;
using Parameterization::ScriptableObjects::BackgroundSkinOrder;

constexpr IO::SkinInfoChange Owned{.isPurchased = true, .isLocked = false};

/// Throws unless the order can be played with `skins`.
std::vector<BackgroundSkinOrder> ReadOrder(const ConfigValue& value,
                                           const std::vector<BackgroundSkin>& skins) {
    const auto order = value.AsDeserializedObject<std::vector<BackgroundSkinOrder>>();
    if (order.empty()) {
        throw std::runtime_error("The order of the themes is empty.");
    }
    for (const BackgroundSkinOrder& entry : order) {
        // Initialize uses the result of the same search unchecked, so a name without a theme has
        // to be refused here.
        if (std::ranges::find(skins, entry.skinName, &BackgroundSkin::Name) == skins.end()) {
            throw std::runtime_error(fmt::format("There is no theme {}.", ToString(entry.skinName)));
        }
    }
    return order;
}

const BackgroundSkin& Chosen(const BackgroundSkin* skin) {
    if (!skin) {
        throw std::logic_error("The themes are not chosen before the first level.");
    }
    return *skin;
}

} // namespace

BackgroundSkinsManager::BackgroundSkinsManager(std::vector<BackgroundSkin> skins,
                                               Skins::SelectedSkinSetter& selectedSkinSetter)
    : _backgroundSkins(std::move(skins)), _selectedSkinSetter(selectedSkinSetter) {}

void BackgroundSkinsManager::Construct(Skins::InGameBackgroundSkins& inGameBackgroundSkins,
                                       ToTrialPanel& toTrialPanel) {
    _inGameBackgroundSkins = inGameBackgroundSkins;
    _toTrialPanel = toTrialPanel;
}

BackgroundSkinsManager& BackgroundSkinsManager::Instance() {
    return ExQiv::Core::MonoSingleton<BackgroundSkinsManager>::Instance();
}

void BackgroundSkinsManager::Initialize() {
    SkinsData::Get().Repair();
    const auto read = [this](const ConfigValue& value) { return ReadOrder(value, _backgroundSkins); };
    // The list holds pointers into _backgroundSkins, so that vector must not grow or be reordered
    // afterwards. Clearing keeps a second call from adding the order twice.
    _trialBackgroundSkins.clear();
    for (const BackgroundSkinOrder& entry : Configs::Read(ConfigsNames::BackgroundSkinsOrder, read)) {
        BackgroundSkin& skin = *std::ranges::find(_backgroundSkins, entry.skinName, &BackgroundSkin::Name);
        // At least 1, because GetProgressOnStage divides by this length.
        skin.SetLevelsToUnlock(std::max(entry.levelsToUnlock, 1));
        _trialBackgroundSkins.push_back(&skin);
    }
}

void BackgroundSkinsManager::StartLevel() {
    // A win's sequence may have been cut short. The block has its outcome all the same.
    _trialSkinChangePending = _unlockAwaitsOffer = false;
    // Comes after the reset above: with an offer still awaited, AllRewardedSkinsUnlocked would say
    // no and the stage would be left as it is.
    KeepToMainStageIfAllUnlocked();
    _isTrialSkinActive = _isTrialSkinActive && SkinType() == SkinType::Trial;

    _inGameBackgroundSkins->UpdateInGameSkins();
    // Comes before the preloading, which checks whether the component is enabled, and after the
    // update, since the preloading also needs the holder's themes.
    SetEnabled(!AllRewardedSkinsUnlocked());
    PreloadComingSkin();
}

ObservableProcess::ObservableProcessEventsMirror& BackgroundSkinsManager::ChangeToTrialProcess() {
    return _changeToTrialProcess.EventsMirror();
}

const BackgroundSkin* BackgroundSkinsManager::FreeBackgroundSkin() const {
    const auto found = std::ranges::find_if(
        _backgroundSkins, [](const BackgroundSkin& skin) { return skin.MainParameters().isFree; });
    return found == _backgroundSkins.end() ? nullptr : &*found;
}

const BackgroundSkin& BackgroundSkinsManager::SelectedSkin() const {
    return Chosen(_inGameBackgroundSkins->SelectedBackgroundSkin());
}

const BackgroundSkin& BackgroundSkinsManager::TargetSkin() const {
    return Chosen(_inGameBackgroundSkins->TargetBackgroundSkin());
}

SkinType BackgroundSkinsManager::SkinType() const {
    return SkinsData::Get().skinType;
}

float BackgroundSkinsManager::GetProgressOnStage(int progressShift) const {
    const SkinsData& data = SkinsData::Get();
    if (!data.targetSkinName || data.skinType == SkinType::None) {
        return 0;
    }
    // With 2 wins in a main stage of 5, a shift of 1 gives 3 / 5 = 0.6; in a trial, 1 win and no
    // shift give 1 / 3. The result isn't clamped and may pass 1.
    const int length = data.skinType == SkinType::Trial ? TrialStageLength : MainStageLength();
    return float(Engine::SaturatingAdd(data.stageLevelsCompleted, progressShift)) / float(length);
}

bool BackgroundSkinsManager::AllRewardedSkinsUnlocked() const {
    return !_unlockAwaitsOffer && std::ranges::none_of(SkinsData::Get().skinsInfo, &SkinInfo::isLocked);
}

bool BackgroundSkinsManager::SomeUnlockedSkinWasNeverSelected() const {
    return std::ranges::any_of(SkinsData::Get().skinsInfo,
                               [](const SkinInfo& info) { return !info.isLocked && info.isNeverSelected; });
}

// Has a side effect, so call it when the offer is really made. The theme comes from the holder,
// because EndTrial has already moved the saved target on to the next one.
const BackgroundSkin& BackgroundSkinsManager::GetTriedSkin() {
    _unlockAwaitsOffer = false;
    return TargetSkin();
}

void BackgroundSkinsManager::RevertTrialSkinToPreviousSelected(bool saveTrialSkinAsSelected) {
    if (!saveTrialSkinAsSelected) {
        _inGameBackgroundSkins->SetSelectedSkin(PreviousSkin(), {}, {}, false);
    }
    _isTrialSkinActive = false;
}

void BackgroundSkinsManager::PurchaseSkin(const BackgroundSkin& skin) {
    _inGameBackgroundSkins->SetSelectedSkin(skin, true, {}, false);
}

void BackgroundSkinsManager::UpdatePreviousSkin(BackgroundSkinName skinName) {
    SkinsData& data = SkinsData::Get();
    data.previousSkinName = skinName;
    data.SetSkinInfo(skinName, {.isNeverSelected = false});
    Save();
    PreloadComingSkin();
}

void BackgroundSkinsManager::PurchaseAll() {
    SkinsData& data = SkinsData::Get();
    for (const SkinInfo& info : data.skinsInfo) {
        data.SetSkinInfo(info.name, Owned);
    }
    // Cleared first, or the next call would take the tried theme for locked and return without
    // leaving the trial. That call may also return before its own save, hence the one below.
    _unlockAwaitsOffer = false;
    KeepToMainStageIfAllUnlocked();
    Save();
}

void BackgroundSkinsManager::Save() const {
    Saves::Save(SkinsData::Get());
}

void BackgroundSkinsManager::Awake() {
    // Heard also while disabled: a level that waits for the process must always be let go.
    _changeToTrialProcess.OnProcessExecuted.Subscribe(
        *this, &BackgroundSkinsManager::OnChangeToTrialProcessExecuted);
}

void BackgroundSkinsManager::OnEnable() {
    using Self = BackgroundSkinsManager;
    GameplayController::OnLevelCompleted().Subscribe(*this, &Self::IncreaseStageProgress);
    GameplayController::OnLevelPostCompleted().Subscribe(*this, &Self::SaveSelectedTrialSkinState);
    GameplayController::OnLevelEndAnimationsCompleted().Subscribe(*this,
                                                                  &Self::OnLevelEndAnimationsCompleted);
    GameplayController::OnWinInterDone().Subscribe(*this, &Self::ChangeTrialSkinIfTriggered);
}

void BackgroundSkinsManager::OnDisable() {
    GameplayController::OnLevelCompleted().Unsubscribe(*this);
    GameplayController::OnLevelPostCompleted().Unsubscribe(*this);
    GameplayController::OnLevelEndAnimationsCompleted().Unsubscribe(*this);
    GameplayController::OnWinInterDone().Unsubscribe(*this);
}

void BackgroundSkinsManager::IncreaseStageProgress() {
    SkinsData& data = SkinsData::Get();
    // Given with the win, because after a kill its level would not come again.
    if (IsFreeSkinDue()) {
        data.SetSkinInfo(FreeBackgroundSkin()->Name(), Owned);
    }
    // On the last win of a main stage of 5, the count goes from 4 to 5 and the progress is 1. The
    // count then returns to 0, so the progress is kept in _lastProgress for the event that is
    // raised after the animations.
    data.stageLevelsCompleted = Engine::SaturatingAdd(data.stageLevelsCompleted, 1);
    _lastProgress = GetProgressOnStage(0);
    if (_lastProgress >= 1) {
        data.stageLevelsCompleted = 0;
        if (data.skinType == SkinType::Trial) {
            EndTrial();
        } else {
            _trialSkinChangePending = true;
        }
    }
    Save();
}

void BackgroundSkinsManager::SaveSelectedTrialSkinState() {
    if (!_trialSkinChangePending) {
        return;
    }
    // Saved before the theme is shown, so that a kill in between still brings the player back to
    // the trial. The pending flag stays set, because ChangeTrialSkinIfTriggered has yet to act on
    // it.
    SkinsData& data = SkinsData::Get();
    data.skinType = SkinType::Trial;
    data.previousSkinName = SelectedSkin().Name();
    data.selectedSkinName = TargetSkin().Name();
    data.SetSkinInfo(TargetSkin().Name(), {.isNeverSelected = true});
    Save();
}

void BackgroundSkinsManager::OnLevelEndAnimationsCompleted() {
    if (IsFreeSkinDue()) {
        GameAnalytics::SendSkinUnlock("free_skin_level", FreeBackgroundSkin()->Name());
    }
    OnStageProgressStep.Raise(_lastProgress);
    if (AllRewardedSkinsUnlocked()) {
        KeepToMainStageIfAllUnlocked();
        // The call above returns early on a main stage and would leave the target in place.
        SkinsData::Get().targetSkinName.reset();
        SetEnabled(false);
    } else if (_lastProgress >= 1) {
        // The saved type is already that of the stage to come, so the one that ended is the other:
        // after the third win of a trial it reads Main, and Trial is reported.
        OnStageChanged.Raise(SkinType() == SkinType::Main ? SkinType::Trial : SkinType::Main);
    }
    Save();
}

void BackgroundSkinsManager::ChangeTrialSkinIfTriggered() {
    if (std::exchange(_trialSkinChangePending, false)) {
        // The wait is set before the animation starts, since the end of the process lifts it; set
        // later, it could outlast the process and hold the level up.
        GameplayController::Instance().SetWaitForSkinTrialApply(true);
        _toTrialPanel->BeginAnimate([this] { SetTargetSkinAsSelected(); });
    }
}

void BackgroundSkinsManager::SetTargetSkinAsSelected() {
    Log::Info("SetTargetSkinAsSelected");
    _inGameBackgroundSkins->SetSelectedSkin(TargetSkin(), {}, {}, true);
}

void BackgroundSkinsManager::OnChangeToTrialProcessExecuted() {
    GameplayController::Instance().SetWaitForSkinTrialApply(false);
    _isTrialSkinActive = true;
}

void BackgroundSkinsManager::EndTrial() {
    SkinsData& data = SkinsData::Get();
    const BackgroundSkinName tried = TargetSkin().Name();
    // The old value of isLocked decides: a theme that was unlocked by other means during its trial
    // gives false, and so awaits no offer.
    _unlockAwaitsOffer = std::exchange(data.GetSkinInfo(tried).isLocked, false);
    data.skinType = SkinType::Main;
    data.selectedSkinName = PreviousSkin().Name();
    data.targetSkinName = SkinAfter(tried);
}

bool BackgroundSkinsManager::IsFreeSkinDue() const {
    return FreeBackgroundSkin() && LevelsManager::Instance().LevelNumber() ==
                                       Configs::Read(ConfigsNames::FreeSkinLevel, &ConfigValue::AsLong);
}

// Nothing would ever end a trial then, and during a trial the shop can't change the theme.
void BackgroundSkinsManager::KeepToMainStageIfAllUnlocked() {
    SkinsData& data = SkinsData::Get();
    if (data.skinType == SkinType::Main || !AllRewardedSkinsUnlocked()) {
        return;
    }
    // A lent theme may stay only if it was bought. PurchaseAll in the middle of a trial marks it
    // as bought, so it stays; if it was merely unlocked, the previous theme returns.
    const bool ownsShownSkin = data.selectedSkinName && data.GetSkinInfo(*data.selectedSkinName).isPurchased;
    if (data.skinType == SkinType::Trial && !ownsShownSkin) {
        data.selectedSkinName = PreviousSkin().Name();
    }
    data.skinType = SkinType::Main;
    data.stageLevelsCompleted = 0;
    data.targetSkinName.reset();
    _isTrialSkinActive = _trialSkinChangePending = false;
    Save();
}

void BackgroundSkinsManager::PreloadComingSkin() {
    // After a trial the previous theme comes back; otherwise the target is next. TargetSkin is
    // asked even while disabled, so the holder's themes must be chosen by now.
    const BackgroundSkin& coming = SkinType() == SkinType::Trial ? PreviousSkin() : TargetSkin();
    _comingArt = IsEnabled() ? BackdropArt::Load(coming.MainParameters().skinAsset) : nullptr;
}

const BackgroundSkin& BackgroundSkinsManager::PreviousSkin() const {
    const auto found =
        std::ranges::find(_backgroundSkins, SkinsData::Get().previousSkinName, &BackgroundSkin::Name);
    // A saved name that matches no theme falls back to the first, which LoadAll makes sure of by
    // refusing an empty list.
    return found == _backgroundSkins.end() ? _backgroundSkins.front() : *found;
}

std::optional<BackgroundSkinName> BackgroundSkinsManager::SkinAfter(BackgroundSkinName name) const {
    const auto entry = std::ranges::find(_trialBackgroundSkins, name, &BackgroundSkin::Name);
    // In an order of 3, the second entry is 2 from the end and has a successor. The last is 1 from
    // it, a name outside the order 0, and both give nothing.
    return _trialBackgroundSkins.end() - entry > 1 ? std::optional(entry[1]->Name()) : std::nullopt;
}

} // namespace Gameplay::Skins

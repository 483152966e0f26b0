#pragma once

#include "game/skins/background_skin.hpp"
#include "game/skins/process/observable_process.hpp"
#include "game/skins/skin_type.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <optional>

namespace Gameplay {
struct BackdropArt;
class ToTrialPanel;
} // namespace Gameplay

namespace Gameplay::Skins {

class InGameBackgroundSkins;
class SelectedSkinSetter;

/// The themes' progression. A main stage earns the next theme of the order, a trial lends it for three
/// levels, and then it is offered. The manager follows the levels for as long as a theme is locked.
class BackgroundSkinsManager final : public Engine::Component {
public:
    static constexpr int TrialStageLength = 3;

    BackgroundSkinsManager(std::vector<BackgroundSkin> skins, Skins::SelectedSkinSetter& selectedSkinSetter);

    /// These two are made after the manager, which they follow.
    void Construct(Skins::InGameBackgroundSkins& inGameBackgroundSkins, ToTrialPanel& toTrialPanel);

    static BackgroundSkinsManager& Instance();

    /// Reads the remote order; one that is of no use gives way to the shipped one.
    void Initialize();
    void StartLevel();

    Skins::InGameBackgroundSkins& InGameBackgroundSkins() const { return *_inGameBackgroundSkins; }
    Skins::SelectedSkinSetter& SelectedSkinSetter() const { return *_selectedSkinSetter; }
    ObservableProcess::ObservableProcessEventsMirror& ChangeToTrialProcess();

    const std::vector<BackgroundSkin>& BackgroundSkins() const { return _backgroundSkins; }
    /// In the order in which they are earned.
    const std::vector<const BackgroundSkin*>& TrialBackgroundSkins() const { return _trialBackgroundSkins; }
    /// Null when none is given away.
    const BackgroundSkin* FreeBackgroundSkin() const;
    // The holder's two themes. They throw before the first level.
    const BackgroundSkin& SelectedSkin() const;
    const BackgroundSkin& TargetSkin() const;

    Skins::SkinType SkinType() const;
    int MainStageLength() const { return TargetSkin().MainParameters().levelsToUnlock; }
    /// The fraction of the stage that is done after `progressShift` more wins.
    float GetProgressOnStage(int progressShift) const;
    /// From the moment at which a trial's theme is applied until its offer is settled. Not saved.
    bool IsTrialSkinActive() const { return _isTrialSkinActive; }
    bool AllRewardedSkinsUnlocked() const;
    bool SomeUnlockedSkinWasNeverSelected() const;

    /// For the offer: the theme whose trial has just ended, which counts as unlocked from now on.
    const BackgroundSkin& GetTriedSkin();
    void RevertTrialSkinToPreviousSelected(bool saveTrialSkinAsSelected);
    /// Also selects it.
    void PurchaseSkin(const BackgroundSkin& skin);
    /// Chooses the theme to return to after the trial.
    void UpdatePreviousSkin(BackgroundSkinName skinName);
    void PurchaseAll();
    void StartChangeToTrialProcess() { _changeToTrialProcess.StartProcess(); }
    void Save() const;

    /// After a win, with the stage's progress.
    Event<float> OnStageProgressStep;
    /// With the stage that has ended.
    Event<Skins::SkinType> OnStageChanged;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // A win, in this order.
    void IncreaseStageProgress();
    void SaveSelectedTrialSkinState();
    void OnLevelEndAnimationsCompleted();
    void ChangeTrialSkinIfTriggered();
    void SetTargetSkinAsSelected();
    void OnChangeToTrialProcessExecuted();

    void EndTrial();
    bool IsFreeSkinDue() const;
    void KeepToMainStageIfAllUnlocked();
    void PreloadComingSkin();
    const BackgroundSkin& PreviousSkin() const;
    std::optional<BackgroundSkinName> SkinAfter(BackgroundSkinName name) const;

    std::vector<BackgroundSkin> _backgroundSkins;
    std::vector<const BackgroundSkin*> _trialBackgroundSkins;
    Ref<Skins::SelectedSkinSetter> _selectedSkinSetter;
    Ref<Skins::InGameBackgroundSkins> _inGameBackgroundSkins;
    Ref<ToTrialPanel> _toTrialPanel;
    ObservableProcess _changeToTrialProcess{"Change To Trial"};
    std::shared_ptr<const BackdropArt> _comingArt;
    float _lastProgress = 0;
    bool _isTrialSkinActive = false;
    bool _trialSkinChangePending = false;
    /// A tried theme is saved as unlocked with the win, so that a kill can't lose it. Until its offer it
    /// still counts as locked, or the last theme would never be offered.
    bool _unlockAwaitsOffer = false;
};

} // namespace Gameplay::Skins

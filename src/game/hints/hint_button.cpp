/*
 * Runs the hint button: level events slide it in and out and try the unlock, changes of stock or
 * video readiness redraw it, and a tap spends a hint or leads to a video. Hints that are earned or
 * spent pass through `SetCount`, which saves the block and then redraws through `EvaluateState`. A
 * video's reward goes into the stock first if hints can be stacked, and otherwise is given at once
 * as a single hint.
 */
#include "game/hints/hint_button.hpp"

#include "game/advertisement/game_advertisements.hpp"
#include "game/analysis/game_analytics.hpp"
#include "game/feedback/vibration_controller.hpp"
#include "game/flow/game_scene_state.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/hints/hint_data.hpp"
#include "game/hints/hint_reward_popup.hpp"
#include "game/hints/hint_unlock_panel.hpp"
#include "game/level/levels_manager.hpp"
#include "framework/logging/log.hpp"
#include "engine/core/bool_text.hpp"
#include "engine/core/saturating.hpp"

namespace UI {
namespace {

using Gameplay::GameplayController;
namespace Rewarded = ExQiv::Advertisement::Advertising::Rewarded;

constexpr const char* TutorialHint = "tutorial_hint";
constexpr const char* StackableHint = "stackable_hint";
constexpr const char* UnstackableHint = "unstackable_hint";

constexpr float ActiveXPos = 0;
constexpr float PassiveXPos = 320;
constexpr float DimmedAlpha = 0.6f;
constexpr int LargestCountShown = 999;
// In seconds.
constexpr float SlideTime = 0.5f;
constexpr float WarningTime = 2;

} // namespace

HintButton::HintButton(Parts parts, const HintConfig& config)
    : _parts(std::move(parts)), _config(config), _data(HintData::Get()) {}

void HintButton::Awake() {
    // Waits at the passive position until the first level start slides it in.
    View().panel->SetX(PassiveXPos);
    View().button->Clicked.Subscribe(*this, &HintButton::OnClick);
    GameplayController::OnLevelCompleted().Subscribe(*this, &HintButton::OnLevelSuccessful);
    GameplayController::OnLevelStarted().Subscribe(*this, &HintButton::OnLevelStarted);
}

Routine HintButton::WatchVideos() {
    // Subscribes only when the scene is ready. The `EvaluateState` after it catches a video that
    // had loaded before there was a subscriber.
    co_await WaitUntil(Gameplay::Core::GameSceneState::IsReady);
    Rewarded::Events().Loaded.Subscribe(*this, [this](const auto&...) { EvaluateState(); });
    EvaluateState();
}

void HintButton::Update() {
    // With stackable hints in stock the button looks the same whether or not a video is ready, so
    // the polling can rest.
    const bool needsNoVideo = _config.canStack && _data.count > 0;
    if (!needsNoVideo && _video.Refresh()) {
        EvaluateState();
    }
}

void HintButton::OnLevelStarted() {
    if (_data.isLocked) {
        CheckHintUnlock();
    }
    SlideTo(ActiveXPos);
}

void HintButton::OnLevelSuccessful() {
    SlideTo(PassiveXPos);
}

void HintButton::SlideTo(float x) {
    // Ends a slide that is still running, or two tweens would pull the panel to different places
    // when a level starts soon after a win.
    KillTweens(*View().panel);
    View().panel->TweenX(x, SlideTime).With(Ease::OutBack);
}

void HintButton::CheckHintUnlock() {
    const int levelNumber = Gameplay::LevelsManager::Instance().LevelNumber();
    Log::Info("HintButton", fmt::format("Is Hint Locked: [{}], LevelNumber: [{}], UnlockLevel: [{}]",
                                        Engine::BoolText(_data.isLocked), levelNumber, _config.unlockLevel));
    // Tests for "at least", so a save that is still locked at level 7 unlocks there even if the
    // unlock level is 5.
    if (_data.isLocked && levelNumber >= _config.unlockLevel) {
        UnlockHint();
    }
}

void HintButton::UnlockHint() {
    if (_config.hintTutorialConfig.enabled) {
        // With the tutorial on, nothing is unlocked until the player confirms the notice. Without
        // it the unlock is immediate and `OnUnlockNotifieded` is not raised.
        _parts.unlockPanel->Show([this] { OnUnlockNotificationDone(); });
    } else {
        OnHintUnlocked();
    }
}

void HintButton::OnHintUnlocked() {
    // The unlock and its pack go out in one write, so a game that is closed at the notice shows it again.
    _data.isLocked = false;
    // Needed even for a pack of 0: the save inside it is what stores the cleared lock.
    Earn("free", _config.freeStarterPack);
}

void HintButton::OnUnlockNotificationDone() {
    // Must come before the event. The tutorial answers that by asking for a tap on the button, and
    // a locked button would only show its warning.
    OnHintUnlocked();
    OnUnlockNotifieded.Raise();
}

void HintButton::EvaluateState() {
    // Refreshes here as well, because `Update` skips it while there is stackable stock.
    _video.Refresh();
    const bool hasStock = _data.count > 0;
    const bool isAvailable = _video.IsReady() || (_config.canStack && hasStock);

    const HintButtonView& view = View();
    // 999 is shown as "999", and 1000 as "999+".
    view.counterText->SetText(_data.count > LargestCountShown ? fmt::format("{}+", LargestCountShown)
                                                              : std::to_string(_data.count));
    view.counterRoot->SetActive(!_data.isLocked && hasStock);
    view.lockedOverlayRoot->SetActive(_data.isLocked);
    view.videoMarks.Show(!_data.isLocked && !hasStock && !_freeHint, _video.IsReady());
    view.backgroundImage->SetColor(!_data.isLocked && isAvailable ? Kit::Palette().sun
                                                                  : Kit::Palette().cream);
    view.canvasGroup->SetAlpha(isAvailable ? 1 : DimmedAlpha);
}

void HintButton::OnClick() {
    // The last condition keeps a second tap from starting another video while the routine of the
    // first still runs.
    if (!GameplayController::IsInputOn() || _parts.gameplayController->IsLevelDecided() ||
        _videoRoutine.IsRunning()) {
        return;
    }
    // Raised before the hint is given. The tutorial hides itself on it but leaves the free hint
    // pending, so the code below can still use it.
    OnClicked.Raise();
    if (_data.isLocked) {
        ShowLockedWarning();
        return;
    }
    _parts.vibrationController->StopVibration();
    // A free or stocked hint is given at once. With neither, an unstackable hint goes straight to
    // the video, while a pack is first offered in the popup.
    if (_freeHint || _data.count > 0) {
        ActivateHint(StackableHint);
    } else if (!_config.canStack) {
        StartVideo();
    } else {
        _parts.hintRewardPopup->Show([this](bool accepted) {
            if (accepted) {
                StartVideo();
            }
        });
    }
}

void HintButton::ShowLockedWarning() {
    Engine::Text& text = View().lockedWarning->Label();
    View().lockedWarning->SetParameter("LEVEL", _config.unlockLevel);
    text.Object().SetActive(true);
    // The fade of an earlier tap would go on dimming the text, and would hide it before the new
    // fade is over.
    KillTweens(text);
    text.SetColor(Engine::Colors::White);
    // Slowly at first, so that it can be read.
    text.TweenFade(0, WarningTime).With(Ease::InCubic).OnComplete([&text] {
        text.Object().SetActive(false);
    });
}

void HintButton::ActivateHint(std::string hintName) {
    // Checked again, since the level may have been decided during a video. Stacked hints then
    // simply stay in the stock.
    if (_parts.gameplayController->IsLevelDecided()) {
        return;
    }
    // Reads and clears the flag in one step, so the free hint is used once and leaves the stock
    // alone. The redraw is explicit because `SetCount` is not called on this path.
    if (std::exchange(_freeHint, false)) {
        EvaluateState();
        hintName = TutorialHint;
    } else if (_data.count > 0) {
        // Taken and saved before the hint is given. An empty stock is no error here: an
        // unstackable hint from a video arrives with nothing to take.
        SetCount(_data.count - 1);
    }
    _parts.gameplayController->GiveHint();
    GameAnalytics::SendHintUse(hintName);
}

void HintButton::StartVideo() {
    // The level may have been decided while the popup was open.
    if (!_parts.gameplayController->IsLevelDecided()) {
        _videoRoutine = StartRoutine(ShowRewarded());
    }
}

Routine HintButton::ShowRewarded() {
    co_await Rewarded::ShowIfLoaded(true, "hint_pressed");
    // Without a reward the routine ends here, with the stock and the level unchanged.
    if (!Rewarded::LastReward()) {
        co_return;
    }
    if (_config.canStack) {
        // With a reward of 3 and an empty stock the count becomes 3, and then 2 if the hint is
        // used automatically.
        Earn("watch_rewarded", _config.rewardCount);
        if (_config.isAutoUse) {
            ActivateHint(StackableHint);
        }
    } else {
        ActivateHint(UnstackableHint);
    }
    GameAdvertisements::SetRewardedForHintWatched(true);
}

void HintButton::Earn(const std::string& source, int amount) {
    SetCount(StockWith(amount));
    GameAnalytics::SendHintIncome(source, StackableHint, std::max(amount, 0));
}

int HintButton::StockWith(int amount) const {
    // Negative values count as 0, so a stock of -2 and an amount of 3 make 3. A sum too large for
    // an int stops at the limit and does not wrap around.
    return Engine::SaturatingAdd(std::max(_data.count, 0), std::max(amount, 0));
}

void HintButton::SetCount(int count) {
    _data.count = count;
    Saves::Save(_data);
    EvaluateState();
}

void HintButton::SetLocked(bool locked) {
    _data.isLocked = locked;
    Saves::Save(_data);
    EvaluateState();
}

void HintButton::GiveFreeHint() {
    // Kept in memory only, so it is gone when the game closes. A second call before the hint is
    // used adds nothing.
    _freeHint = true;
    EvaluateState();
}

void HintButton::Add100Hints() {
    // Changes the block in memory. The next `SetCount` or `SetLocked` writes these values to the
    // save along with its own.
    _data.isLocked = false;
    _data.count = StockWith(100);
    EvaluateState();
}

} // namespace UI

/*
 * Runs what the play modes share: the timing of an attempt, the animation of bands, and the
 * sequences from a result to the next start. A win goes from `CompleteLevel` through the stamp's
 * callbacks to `SuccessRoutine`, a loss from `FailLevel` to `FailRoutine`, and both end in
 * `ResetComponents`. Delays, both sequences and the callbacks of band animations hang on
 * `_attempt`, so renewing that scope in `EndAttempt` cancels what they still had waiting.
 */
#include "game/modes/gameplay_strategy.hpp"

#include "game/bands/band_controller.hpp"
#include "game/bands/band_material.hpp"
#include "game/bands/sponge_band_animation.hpp"
#include "game/bands/sponge_band_cut_animation.hpp"
#include "game/flow/game_starter_base.hpp"
#include "game/hints/dashed_line_controller.hpp"
#include "game/level/levels_manager.hpp"
#include "game/modes/node_controller.hpp"
#include "game/screens/ui_controller_base.hpp"
#include "game/sponge/sponge.hpp"
#include "game/sponge/squeezer.hpp"
#include "game/stage/camera_controller.hpp"
#include "game/stage/level_end_fxs.hpp"
#include "game/stage/sponge_controller.hpp"
#include "game/stage/stamp_controller.hpp"
#include "framework/core/coroutines_owner.hpp"
#include "framework/core/delayed_action.hpp"
#include "engine/input/input.hpp"

namespace Gameplay {
namespace {

// In seconds.
constexpr float InstantDuration = 0.001f;
// Counted from the end of the stamp, while the camera's 2 seconds run from `CompleteLevel`.
constexpr float CelebrationTime = 1.85f;
constexpr float CameraAwayDelay = 2;
constexpr float PauseAfterSkinOffer = 0.2f;
constexpr float ShakeDelay = 0.01f;
constexpr float FailRoutineDelay = 0.5f;
constexpr float PauseBeforeRestart = 0.6f;

} // namespace

GameplayStrategy::GameplayStrategy(GameplayData data, GameplayConfig config)
    : _data(std::move(data)), _config(std::move(config)) {
    _selfInputBlocker.OnChanged.Subscribe(*this, &GameplayStrategy::HandleInputBlockerStateChanged);
}

void GameplayStrategy::ResetComponents() {
    // The attempt ends before the sponge is cleared, so that running cut animations are completed
    // while their bands are still there.
    EndAttempt();
    ClearSponge();
    OnComponentsReseted();
    _data.sharedReferences.gameStarter->StartLevel();
}

void GameplayStrategy::Dispose() {
    EndAttempt();
    ClearSponge();
}

void GameplayStrategy::Update() {
    // `SolveLevel` only sets the flag; the moves wait here until the mode's own blocker is lifted,
    // for example once the sponge has landed.
    if (_levelSkipped && !_decided && !_selfInputBlocker.IsMet()) {
        Solve();
        // A level that can't be solved goes back to the player.
        _levelSkipped = _decided;
    }
    PollInput();
}

void GameplayStrategy::HandleEditorInputs() {
    if (Engine::Input::KeyWentDown("Z")) {
        Undo();
    }
    if (Engine::Input::KeyWentDown("C")) {
        SolveLevel();
    }
}

void GameplayStrategy::GiveHint() {
    if (!IsDecided()) {
        wasHintActivated = true;
        _isDashedLineShouldEnabled = true;
        ShowHint();
    }
}

void GameplayStrategy::SolveLevel() {
    if (!IsDecided()) {
        GiveUp();
        _levelSkipped = true;
    }
}

void GameplayStrategy::AddPostWinStep(std::function<Routine()> postWinStep) {
    _postWinSteps.push_back(std::move(postWinStep));
}

void GameplayStrategy::BeginAttempt() {
    EndAttempt();
    _decided = false;
    _levelSkipped = false;
}

void GameplayStrategy::EndAttempt() {
    GiveUp();
    // The order matters: with the scope renewed first, the callbacks of the cut animations
    // completed below find their attempt over. Otherwise completing the last cut would report a
    // result for an attempt that is being dropped.
    _attempt.Renew();
    for (const auto& animation : std::exchange(_cutAnimations, {})) {
        animation->Complete();
    }
    Sponges().EndAttempt();
    if (_data.levelEndFXs) {
        _data.levelEndFXs->WinFX().Stop();
        _data.levelEndFXs->LoseFX().Stop();
    }
}

void GameplayStrategy::After(float seconds, Action action) const {
    ExQiv::Core::DelayedAction::BySeconds(_attempt, seconds, std::move(action));
}

Action GameplayStrategy::WithinAttempt(Action action) const {
    // The lifetime is taken now, so a call that comes after a restart still tests the old attempt.
    // An empty action gives a callable that does nothing.
    return [attempt = _attempt.GetLifetime(), action = std::move(action)] {
        if (action && attempt.IsAlive()) {
            action();
        }
    };
}

void GameplayStrategy::CompleteLevel() {
    _isDashedLineShouldEnabled = false;
    OnLevelPreCompleted.Raise();
    _data.sharedReferences.stampController->Activate(LevelParameters(), WithinAttempt([this] { OnStamp(); }),
                                                     WithinAttempt([this] { OnStampComplete(); }));
    Hud().OnLevelSuccessful();
    _data.sharedReferences.levelsManager->OnLevelSuccessful();
    Sponges().OnLevelSuccessful();
    HintLines().Reset();
    OnLevelCompleted.Raise();
    OnLevelPostCompleted.Raise();
    After(CameraAwayDelay, [this] { _data.cameraController->GoAway(); });
}

void GameplayStrategy::OnStamp() const {
    Bands().UndoAllBandsInstantly();
    Dents().CorrectSqueezeValues();
}

void GameplayStrategy::OnStampComplete() {
    if (_data.levelEndFXs) {
        _data.levelEndFXs->WinFX().Play();
    }
    After(CelebrationTime, [this] { StartRoutine(_attempt, SuccessRoutine(shared_from_this())); });
}

// The pointer held as `self` keeps the mode alive to the end of the routine, since
// `ResetComponents` below may replace the mode that is running it.
Routine GameplayStrategy::SuccessRoutine(std::shared_ptr<GameplayStrategy> /*self*/) {
    OnLevelEndAnimationsCompleted.Raise();
    if (waitForSkinOffer) {
        co_await WaitWhile([this] { return waitForSkinOffer; });
        co_await WaitForSeconds(PauseAfterSkinOffer);
    }
    // A copy, so that a step added while another is awaited can't upset the loop; it waits for a
    // later win.
    for (const auto& step : std::vector(_postWinSteps)) {
        co_await RunGuarded(step);
    }
    co_await RunGuarded(_data.sharedReferences.showWinInterstitial);
    OnWinInterDone.Raise();
    // Tested only after `OnWinInterDone`, so a listener can still set it to hold back the next
    // start.
    co_await WaitWhile([this] { return waitForSkinTrialApply; });
    ResetComponents();
}

void GameplayStrategy::FailLevel(Action levelFailCallback) {
    After(ShakeDelay, [this] {
        // Hung on the sponge, the bands follow whatever motion it makes on failing.
        Bands().SetBandsParent(&Sponges().Sponge().Object());
        Sponges().OnLevelFail();
    });
    if (_data.levelEndFXs) {
        _data.levelEndFXs->LoseFX().Play();
    }
    OnLevelFailed.Raise();
    // Counted from the same moment as the 0.01 seconds above, which leaves the sponge about 0.49
    // seconds before the interstitial.
    After(FailRoutineDelay, [this, levelFailCallback] {
        StartRoutine(_attempt, FailRoutine(shared_from_this(), levelFailCallback));
    });
}

Routine GameplayStrategy::FailRoutine(std::shared_ptr<GameplayStrategy> /*self*/, Action levelFailCallback) {
    co_await RunGuarded(_data.sharedReferences.showLoseInterstitial);
    if (levelFailCallback) {
        levelFailCallback();
    }
    co_await WaitForSeconds(PauseBeforeRestart);
    if (_data.levelEndFXs) {
        _data.levelEndFXs->LoseFX().Stop();
    }
    co_await WaitWhile([this] { return waitForSkinTrialApply; });
    ResetComponents();
}

Routine GameplayStrategy::RunGuarded(std::function<Routine()> step) const {
    // A missing step, as in a scene without ads, is passed over; others are run by the shared
    // owner rather than awaited here directly.
    if (step) {
        co_await ExQiv::Core::CoroutinesOwner::Instance().StartRoutine(step());
    }
}

void GameplayStrategy::PickUpBand(Vec3 position) const {
    // The bulge is made at pick-up, so the band has its dent before the second node is known.
    Bands().OnStretchModeDown(position, Dents().AddNewBulge(),
                              MakeBandMaterial(LevelParameters().bandMaterial));
}

void GameplayStrategy::PlayStretchBandAnimation(Vec3 firstPosition, Vec3 secondPosition, Band& band,
                                                bool perfectSnap, float duration, Action callback) const {
    const BulgeAnimation bulge = Dents().Squeeze(firstPosition, secondPosition, perfectSnap);
    Bands().CompleteAnimationsWithIntersect(band);
    const auto animation = std::make_shared<SpongeBandAnimation>(
        band, bulge, Dents(), _config.bandAttachAnimationEase, firstPosition, secondPosition, duration,
        [squeezer = _data.sharedReferences.squeezer] { squeezer->SetMeshDirty(); },
        [done = WithinAttempt(std::move(callback))](ISpongeAnimation&) { done(); });
    band.SetAnimation(animation);
    // About 0.001 seconds stands for no animation; a duration such as 0.3 is played out in time.
    if (Engine::Approximately(duration, InstantDuration)) {
        animation->PlayImmediate();
    } else {
        animation->Play();
    }
}

void GameplayStrategy::PlayCutAnimation(Band& band, Ref<Engine::Bulge> bulge, Action callback) {
    // Otherwise the two animations would pull at the same dent.
    band.SBAnimation()->Complete();
    // Finished animations are dropped here, so the list keeps to what `EndAttempt` may still have
    // to complete.
    std::erase_if(_cutAnimations, [](const auto& animation) { return animation->Completed(); });
    _cutAnimations.push_back(std::make_shared<SpongeBandCutAnimation>(
        bulge, band, _config.bandCutAnimationEase, _config.cutDuration,
        [squeezer = _data.sharedReferences.squeezer] { squeezer->SetMeshDirty(); },
        [done = WithinAttempt(std::move(callback))](ISpongeAnimation&) { done(); }));
    _cutAnimations.back()->Play();
}

void GameplayStrategy::ClearSponge() {
    Dents().RemoveAllSqueezeInstantly();
    Bands().Reset();
    Nodes().Reset();
    HintLines().Reset();
}

} // namespace Gameplay

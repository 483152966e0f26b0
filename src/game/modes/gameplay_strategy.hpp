#pragma once

#include "game/flow/condition.hpp"
#include "game/level/level.hpp"
#include "game/modes/gameplay_data.hpp"

#include <memory>
#include <vector>

class Band;
class SpongeBandCutAnimation;

namespace Engine {
class Bulge;
}

namespace Gameplay {

/// A play mode: the rules of one level object, from its first start through all restarts. This base holds
/// what the modes share, above all the win and fail sequences.
///
/// Each start or restart begins an attempt. It has at most one result, and whatever it still has waiting
/// ends with it. A mode is replaced from inside its own win sequence, so it is made with `std::make_shared`.
class GameplayStrategy : public Engine::Owner, public std::enable_shared_from_this<GameplayStrategy> {
public:
    virtual ~GameplayStrategy() = default;

    /// Begins the first attempt, on a new sponge.
    virtual void Start() = 0;
    /// Begins another attempt on the same sponge.
    virtual void Restart() = 0;
    /// Ends the attempt and starts the level at the current index, which after a win is the next one.
    virtual void ResetComponents();
    /// Takes all that the mode has made out of the scene.
    virtual void Dispose();

    /// The mode's turn in a frame in which no registered blocker is met.
    void Update();
    /// The development keys: Z undoes, C solves.
    virtual void HandleEditorInputs();
    virtual void HandleInputBlockerStateChanged(bool /*newState*/) {}

    /// Drops the band that the player holds.
    virtual void GiveUp() {}
    virtual void Undo() = 0;
    /// The hint stays through restarts, until the level is won.
    void GiveHint();
    /// Wins the level for the player, as soon as it can be played.
    void SolveLevel();

    /// Whether the attempt's result is settled, though it may not have been shown yet. From then on no
    /// press, undo, hint or solve changes anything.
    bool IsDecided() const { return _decided || _levelSkipped; }
    bool IsSkipped() const { return _levelSkipped; }
    /// Whether the mode itself would act on a touch now.
    bool TakesInput() const { return !IsDecided() && !_selfInputBlocker.IsMet(); }

    /// Runs after a win, before the interstitial. Steps stay through restarts.
    void AddPostWinStep(std::function<Routine()> postWinStep);

    Event<> OnLevelPreCompleted;
    Event<> OnLevelCompleted;
    Event<> OnLevelPostCompleted;
    Event<> OnLevelFailed;
    Event<> OnLevelEndAnimationsCompleted;
    Event<> OnWinInterDone;

    bool wasHintActivated = false;
    /// While set, the win sequence waits before its post-win steps.
    bool waitForSkinOffer = false;
    /// While set, both sequences wait before the next start.
    bool waitForSkinTrialApply = false;

protected:
    GameplayStrategy(GameplayData data, GameplayConfig config);

    virtual void PollInput() = 0;
    virtual void ShowHint() = 0;
    /// Makes the moves that win, the last of which decides the level.
    virtual void Solve() = 0;
    virtual void OnComponentsReseted() {}

    /// Ends what the last attempt left waiting, and leaves the level undecided.
    void BeginAttempt();
    void Decide() { _decided = true; }
    /// Calls `action` after `seconds`, unless the attempt is over by then.
    void After(float seconds, Action action) const;
    /// An action that does nothing once this attempt is over.
    Action WithinAttempt(Action action) const;

    virtual void CompleteLevel();
    /// `levelFailCallback` runs after the interstitial.
    void FailLevel(Action levelFailCallback = {});

    /// Puts a new band on the finger, with a bulge that waits for it.
    void PickUpBand(Vec3 position) const;
    void PlayStretchBandAnimation(Vec3 firstPosition, Vec3 secondPosition, Band& band, bool perfectSnap,
                                  float duration, Action callback = {}) const;
    void PlayCutAnimation(Band& band, Ref<Engine::Bulge> bulge, Action callback = {});
    /// Takes every band, dent and hint line off the sponge at once.
    void ClearSponge();

    const Level::Parameters& LevelParameters() const { return _data.level->LevelParameters(); }
    BandController& Bands() const { return *_data.sharedReferences.bandController; }
    NodeController& Nodes() const { return *_data.sharedReferences.nodeController; }
    Squeezer& Dents() const { return *_data.sharedReferences.squeezer; }
    SpongeController& Sponges() const { return *_data.sharedReferences.spongeController; }
    DashedLineController& HintLines() const { return *_data.sharedReferences.dashedLineController; }
    UI::UIControllerBase& Hud() const { return *_data.sharedReferences.uiController; }

    const GameplayData _data;
    const GameplayConfig _config;
    /// Tested by the mode itself, not registered with the level controller.
    Condition _selfInputBlocker;
    /// Whether a hint was given since the level was last won.
    bool _isDashedLineShouldEnabled = false;

private:
    void OnStamp() const;
    void OnStampComplete();
    Routine SuccessRoutine(std::shared_ptr<GameplayStrategy> self);
    Routine FailRoutine(std::shared_ptr<GameplayStrategy> self, Action levelFailCallback);
    /// A step that throws must not keep the player from the next level.
    Routine RunGuarded(std::function<Routine()> step) const;
    void EndAttempt();

    Engine::Scope _attempt;
    std::vector<std::shared_ptr<SpongeBandCutAnimation>> _cutAnimations;
    std::vector<std::function<Routine()>> _postWinSteps;
    bool _decided = false;
    bool _levelSkipped = false;
};

} // namespace Gameplay

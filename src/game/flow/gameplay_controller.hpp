#pragma once

#include "game/flow/i_gameplay_controller.hpp"
#include "game/level/game_mode.hpp"
#include "game/modes/gameplay_data.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <vector>

namespace UI {
class UIController;
}

namespace Gameplay {

class GameplayStrategy;

/// The level controller. It sets each level up with its play mode, gives that mode its turn in every frame
/// in which input is on, and tells the rest of the game how the level goes.
class GameplayController final : public Engine::Component, public IGameplayController {
public:
    /// `scene` is what every play mode is made from, but for the level and the starter.
    GameplayController(GameplayData scene, GameplayConfigs configs, GameObject& touchArea,
                       UI::UIController& hud);

    /// The starter calls the controller, and is made after it.
    void Construct(Core::GameStarterBase& gameStarter);

    static GameplayController& Instance();

    static Event<>& OnLevelStarted();
    /// The sponge has landed. A restarted level has no such moment.
    static Event<>& OnLevelStartAnimationsCompleted();
    /// The level is won; its index is still the current one.
    static Event<>& OnLevelPreCompleted();
    /// The index has moved on.
    static Event<>& OnLevelCompleted();
    static Event<>& OnLevelPostCompleted();
    /// The stamp and the confetti have had their time.
    static Event<>& OnLevelEndAnimationsCompleted();
    static Event<>& OnWinInterDone();
    static Event<>& OnLevelFailed();

    // Stretch levels only: a band was started, placed, dropped, taken back.
    static Event<>& OnFirstTouch();
    static Event<>& OnButtonUp();
    static Event<>& OnGiveUp();
    static Event<>& OnUndo();

    /// Starts the level at the current index: a new one, or the same once more.
    void StartLevel();

    /// Whether no registered blocker is met.
    static bool IsInputOn();
    void AddInputBlocker(Condition& blocker) override;
    void OnInitializationCompleted() override;
    /// A routine to start whenever a sponge has landed.
    void SetAfterLevelStartJob(std::function<Routine()> job) { _afterLevelStartJob = std::move(job); }

    // These do nothing before the first level.
    void GiveUp();
    void Undo();
    void SolveLevel();
    void GiveHint();
    void Restart() { ResetComponents(); }
    void ResetComponents();

    GameMode GetGameMode() const;
    /// Throws before the first level.
    ::Level& Level() const { return *_data.level; }
    /// Null before the first level.
    Gameplay::GameplayStrategy* GameplayStrategy() const { return _gameplay.get(); }
    ::NodeController& NodeController() const { return *_data.sharedReferences.nodeController; }

    /// Whether the attempt's result is settled, so that no help could change it.
    bool IsLevelDecided() const;
    bool WasHintActivated() const;
    bool WaitForSkinOffer() const;
    void SetWaitForSkinOffer(bool wait);
    bool WaitForSkinTrialApply() const;
    void SetWaitForSkinTrialApply(bool wait);

private:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

    void StartNextLevel();
    void SetGameMode();
    void SetTouchAreaPosition();
    std::shared_ptr<Gameplay::GameplayStrategy> CreateCutGameplay();
    std::shared_ptr<Gameplay::GameplayStrategy> CreateStretchGameplay();
    void Relay(Event<>& from, Event<>& to);
    void HandleInputBlockerStateChanged(bool newState);
    void Tell(void (Gameplay::GameplayStrategy::*operation)());

    GameplayData _data;
    GameplayConfigs _configs;
    Ref<GameObject> _touchArea;
    Ref<UI::UIController> _hud;
    std::vector<Ref<Condition>> _inputBlockers;
    std::function<Routine()> _afterLevelStartJob;
    std::shared_ptr<Gameplay::GameplayStrategy> _gameplay;
};

} // namespace Gameplay

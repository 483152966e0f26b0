#pragma once

#include "game/modes/gameplay_strategy.hpp"
#include "game/modes/input/stretch_input.hpp"

namespace Gameplay {

/// The player drags bands across the sponge, one for each node pair. When all are on, their accuracy
/// decides the level.
class StretchGameplay final : public GameplayStrategy {
public:
    /// A level is won with an accuracy, from 0 to 100, above `minimalAccuracy`.
    StretchGameplay(GameplayData data, GameplayConfig config, int minimalAccuracy,
                    std::unique_ptr<InputStrategy::StretchInput> input);

    void Start() override;
    void Restart() override { Start(); }
    /// Also R, which restarts.
    void HandleEditorInputs() override;
    void HandleInputBlockerStateChanged(bool newState) override;
    void GiveUp() override;
    /// Sends the knife to cut the last band.
    void Undo() override;

    bool HaveUnusedBands() const;
    bool IsUndoAvailable() const;

    /// A band was started.
    Event<> OnFirstTouch;
    /// A band was released onto the sponge.
    Event<> OnButtonUp;
    Event<> OnGiveUp;
    Event<> OnUndo;

private:
    void PollInput() override { _input->Update(); }
    void ShowHint() override;
    void Solve() override;
    void OnComponentsReseted() override { _isFirstPositionSet = false; }

    void OnPressed(Vec3 at);
    void StartNewBand(Vec3 from);
    void EndCurrentBand(Vec3 at);
    void PlaceCurrentBand(Vec3 at);
    bool IsMoveCorrect(Vec3 secondPosition) const;
    void CheckLevelFinish();
    void Finish(bool isLevelCompleted);
    void OnCut();
    void RemoveAllBands();

    const int _minimalAccuracy;
    const std::unique_ptr<InputStrategy::StretchInput> _input;
    Vec3 _firstPosition{0};
    /// Whether the player holds a band.
    bool _isFirstPositionSet = false;
};

namespace StretchGameplayCreator {
std::shared_ptr<StretchGameplay> Create(const GameplayData& data, const GameplayConfig& config,
                                        int minimalAccuracy);
}

} // namespace Gameplay

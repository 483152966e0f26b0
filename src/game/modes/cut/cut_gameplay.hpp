#pragma once

#include "game/modes/cut/band_detector.hpp"
#include "game/modes/cut/finger_trail_mediator.hpp"
#include "game/modes/gameplay_strategy.hpp"
#include "game/modes/input/cut_input.hpp"
#include "game/tutorials/tutorial.hpp"

namespace Gameplay {

/// The sponge comes wrapped in all its bands. The player has one cut for each that does not belong, and
/// wins when none of those is left.
class CutGameplay final : public GameplayStrategy {
public:
    CutGameplay(GameplayData data, const CutGameplayConfig& config, const TutorialConfig& tutorialConfig,
                std::unique_ptr<InputStrategy::CutInput> input, FingerTrail& fingerTrail);

    void Start() override;
    /// Puts the cut bands back.
    void Restart() override;
    /// The bands stay, for `Restart` to work with.
    void ResetComponents() override;
    void Dispose() override;
    /// Puts the last cut band back.
    void Undo() override;

    bool HasUncutBands() const;

private:
    struct BandOnPair {
        Ref<Band> band;
        NodesPair pair;
    };

    void PollInput() override { _input->Update(); }
    void ShowHint() override { _tutorial.Start(); }
    void Solve() override;
    void CompleteLevel() override;

    void SetUpBands();
    Band& SetUpBand(const NodesPair& pair, float duration, GameObject* parent);
    void OnBandsSetUp();
    void DropSponge();
    void LetPlayerIn();
    /// For bands that have just been put on, in a level with the tutorial or with a hint.
    void StartTutorialIfDue();

    void OnTouchMoved(Vec3 current);
    void OnTouchUp();
    void Cut(Band& band);
    void UndoCutBand(const NodesPair& pair);
    void CheckLevelFinish();

    const CutGameplayConfig _cutConfig;
    const std::unique_ptr<InputStrategy::CutInput> _input;
    Tutorial _tutorial;
    BandDetector _bandDetector;
    FingerTrailMediator _fingerTrailMediator;

    /// The bands that are still on.
    std::vector<BandOnPair> _bandNodesPairs;
    /// In the order of cutting.
    std::vector<NodesPair> _cutNodes;
    /// Whether the sponge has landed with its bands.
    bool _isSetUp = false;
    /// Whether this touch has had its one cut.
    bool _cut = false;
};

namespace CutGameplayCreator {
std::shared_ptr<CutGameplay> Create(const GameplayData& data, const CutGameplayConfig& config,
                                    const TutorialConfig& tutorialConfig);
}

} // namespace Gameplay

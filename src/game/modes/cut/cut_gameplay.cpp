/*
 * Builds the level by putting on every band of its pair list, lets the sponge fall with them, and
 * then gives the player one cut per swipe. Each step schedules the next with `After`: bands set
 * up, drop, player let in. A pair sits in `_bandNodesPairs` while its band is on and moves to
 * `_cutNodes` when cut; undo, restart and solve bring it back through `SetUpBand`. The cut that
 * fills the target count decides the attempt, and its result is read from the bands left when the
 * cut animation ends.
 */
#include "game/modes/cut/cut_gameplay.hpp"

#include "game/bands/band_controller.hpp"
#include "game/bands/finger_trail.hpp"
#include "game/feedback/vibration_controller.hpp"
#include "game/flow/game_starter_base.hpp"
#include "game/modes/input/input_selector.hpp"
#include "game/modes/node_controller.hpp"
#include "game/screens/ui_controller_base.hpp"
#include "game/sponge/sponge.hpp"
#include "game/sponge/squeezer.hpp"
#include "game/stage/camera_controller.hpp"
#include "game/stage/sponge_controller.hpp"
#include "framework/vibration/vibrator.hpp"
#include "engine/render/camera.hpp"

namespace Gameplay {
namespace {

// In seconds.
constexpr float SetUpDelay = 0.1f;
constexpr float DefaultSpongeAnimationPlayDelay = 0.2f;
constexpr float DropTime = 1.8f;
constexpr float BandFadeTime = 0.15f;
constexpr float PauseBeforeWin = 0.3f;

} // namespace

// Members are built in the order the header declares them: `data` has been moved away by then, so
// the detector reads `_data`, and the mediator needs `_input` already in place.
CutGameplay::CutGameplay(GameplayData data, const CutGameplayConfig& config,
                         const TutorialConfig& tutorialConfig, std::unique_ptr<InputStrategy::CutInput> input,
                         FingerTrail& fingerTrail)
    : GameplayStrategy(std::move(data), config),
      _cutConfig(config),
      _input(std::move(input)),
      _tutorial(Bands(), config.tutorialCutAnimationEase, tutorialConfig, config.disabledBandOpacity),
      _bandDetector(_data.cameraController->GameplayCamera().Object()),
      _fingerTrailMediator(fingerTrail, *_input) {
    _input->TouchMoved.Subscribe(*this, &CutGameplay::OnTouchMoved);
    _input->TouchUp.Subscribe(*this, &CutGameplay::OnTouchUp);
}

void CutGameplay::Start() {
    BeginAttempt();
    _bandNodesPairs.clear();
    _cutNodes.clear();
    _selfInputBlocker.Fulfill();
    Bands().Initialize();
    Sponges().Sponge().DisableMesh();
    After(SetUpDelay, [this] { SetUpBands(); });
}

void CutGameplay::Restart() {
    // Before the first landing the bands may be half set up, so the level is built afresh.
    if (!_isSetUp) {
        ClearSponge();
        Start();
        return;
    }
    BeginAttempt();
    _selfInputBlocker.Fulfill();
    Bands().SetBandsParent(nullptr);
    // Only the cut pairs are put back; taking the list out first leaves it empty for the new
    // attempt.
    for (const NodesPair& pair : std::exchange(_cutNodes, {})) {
        UndoCutBand(pair);
    }
    StartTutorialIfDue();
    After(_config.stretchDuration, [this] { LetPlayerIn(); });
}

void CutGameplay::ResetComponents() {
    _data.sharedReferences.gameStarter->StartLevel();
}

void CutGameplay::Dispose() {
    _fingerTrailMediator.Dispose();
    _tutorial.Stop();
    GameplayStrategy::Dispose();
}

void CutGameplay::SetUpBands() {
    // They ride down on the sponge, and are seen only from then on.
    for (const NodesPair& pair : LevelParameters().nodesPairs) {
        SetUpBand(pair, _cutConfig.fastStretchDuration, &Sponges().Sponge().Object()).DisableMesh();
    }
    After(_cutConfig.fastStretchDuration, [this] { OnBandsSetUp(); });
}

Band& CutGameplay::SetUpBand(const NodesPair& pair, float duration, GameObject* parent) {
    // The order is that of a player's gesture: first node, band picked up, second node, band let
    // go.
    Nodes().SetFirstNode(pair.First());
    PickUpBand(pair.firstPosition);
    Nodes().OnStretchModeUp(pair.Second());

    Band& band = *Bands().OnStretchModeUp(pair.firstPosition, pair.secondPosition, true);
    band.Object().SetParent(parent);
    band.SetConnectedNodeType(pair.nodeType);
    PlayStretchBandAnimation(pair.firstPosition, pair.secondPosition, band, true, duration);
    Bands().SetOnTop(band, pair);
    _bandNodesPairs.push_back({band, pair});
    return band;
}

void CutGameplay::OnBandsSetUp() {
    StartTutorialIfDue();
    After(DefaultSpongeAnimationPlayDelay, [this] { DropSponge(); });
}

void CutGameplay::DropSponge() {
    Sponges().ActivateFallAnimation();
    for (const Ref<Band>& band : Bands().PreviousBands()) {
        band->EnableMesh();
    }
    After(DropTime, [this] { LetPlayerIn(); });
}

void CutGameplay::LetPlayerIn() {
    _isSetUp = true;
    Bands().SetBandsParent(nullptr);
    _selfInputBlocker.Unmet();
}

void CutGameplay::StartTutorialIfDue() {
    if (_isDashedLineShouldEnabled || _tutorial.IsTutorialAvailable()) {
        _tutorial.Start();
    }
}

void CutGameplay::OnTouchMoved(Vec3 current) {
    // After a cut the rest of the touch is ignored, so a swipe across three bands cuts the first
    // alone.
    if (!TakesInput() || _cut) {
        return;
    }
    if (const Ref<Band> band = _bandDetector.TryGetBand(_input->PreviousPosition(), current)) {
        _cut = true;
        Cut(*band);
    }
}

void CutGameplay::OnTouchUp() {
    _cut = false;
    _bandDetector.Reset();
}

void CutGameplay::Cut(Band& band) {
    const auto entry = std::ranges::find(_bandNodesPairs, Ref<Band>(band), &BandOnPair::band);
    if (entry == _bandNodesPairs.end()) {
        return;
    }
    _cutNodes.push_back(entry->pair);
    _bandNodesPairs.erase(entry);

    Action onReleased;
    // With a target of 2, the first cut leaves `onReleased` empty and play goes on; the second
    // decides at once, which shuts out further input, but is judged only when its animation ends.
    if (std::ssize(_cutNodes) >= LevelParameters().TargetBandsCount()) {
        Decide();
        _selfInputBlocker.Fulfill();
        onReleased = [this] { CheckLevelFinish(); };
    }
    Bands().CutBand(band);
    Dents().RemoveSqueeze(band.Bulge());
    band.OnCutStarted();
    if (_data.sharedReferences.vibrationController->Enabled()) {
        ExQiv::Vibration::Vibrator::VibrateHeavy();
    }
    PlayCutAnimation(band, band.Bulge(), onReleased);
    Hud().OnBandSpend();
}

void CutGameplay::Undo() {
    if (TakesInput() && !_cutNodes.empty()) {
        UndoCutBand(_cutNodes.back());
        _cutNodes.pop_back();
        StartTutorialIfDue();
    }
}

void CutGameplay::UndoCutBand(const NodesPair& pair) {
    Hud().IncreaseBandAmount(1);
    SetUpBand(pair, _config.stretchDuration, nullptr);
}

// Calls `Cut` and `UndoCutBand` directly, because a skipped level no longer takes input and `Undo`
// would refuse.
void CutGameplay::Solve() {
    // The cuts that the player has spent on the wrong bands are needed for the right ones.
    for (const NodesPair& pair : _cutNodes) {
        // With a target of 2 and one wrong cut, the next cut would decide the level with a `Cut`
        // band still on; taking the wrong one back leaves room for both.
        if (pair.nodeType == NodeType::Form) {
            UndoCutBand(pair);
        }
    }
    std::erase_if(_cutNodes, [](const NodesPair& pair) { return pair.nodeType == NodeType::Form; });

    // A copy, because `Cut` erases from the list being walked.
    for (const BandOnPair& entry : std::vector(_bandNodesPairs)) {
        if (entry.pair.nodeType == NodeType::Cut) {
            Cut(*entry.band);
        }
    }
}

bool CutGameplay::HasUncutBands() const {
    return std::ranges::any_of(Bands().PreviousBands(),
                               [](const Ref<Band>& band) { return band->NodeType() == NodeType::Cut; });
}

void CutGameplay::CheckLevelFinish() {
    if (HasUncutBands()) {
        FailLevel();
    } else {
        CompleteLevel();
    }
}

void CutGameplay::CompleteLevel() {
    for (const Ref<Band>& band : Bands().PreviousBands()) {
        Engine::TweenProperty(*band, &Band::FadeProgress, &Band::SetFadeProgress, 1, BandFadeTime)
            .With(Ease::Linear);
    }
    // The fade takes 0.15 of these 0.3 seconds. The call names the base class, as a virtual call
    // would come back here and never reach the win.
    After(PauseBeforeWin, [this] { GameplayStrategy::CompleteLevel(); });
}

std::shared_ptr<CutGameplay> CutGameplayCreator::Create(const GameplayData& data,
                                                        const CutGameplayConfig& config,
                                                        const TutorialConfig& tutorialConfig) {
    auto input = InputStrategy::InputSelector::SelectAs<InputStrategy::CutInput>(
        data.level->LevelParameters().gameMode, data.cameraController->GameplayCamera());
    return std::make_shared<CutGameplay>(data, config, tutorialConfig, std::move(input), MakeFingerTrail());
}

} // namespace Gameplay

/*
 * Runs a level in which bands are dragged. The input's events lead from OnPressed to StartNewBand,
 * then through EndCurrentBand to either PlaceCurrentBand or GiveUp; _isFirstPositionSet marks the
 * time in between. Bands, node placements, dents and the HUD's band count are held apart, so
 * cutting and hinting must update them together. The last band placed hands CheckLevelFinish to
 * its animation, and that ends the attempt through Finish.
 */
#include "game/modes/stretch/stretch_gameplay.hpp"

#include "game/bands/band_controller.hpp"
#include "game/bands/box_cutter.hpp"
#include "game/hints/dashed_line_controller.hpp"
#include "game/io/level_close_event_sender.hpp"
#include "game/modes/input/input_selector.hpp"
#include "game/modes/node_controller.hpp"
#include "game/screens/ui_controller_base.hpp"
#include "game/sponge/squeezer.hpp"
#include "game/stage/camera_controller.hpp"
#include "game/stage/sponge_controller.hpp"
#include "toolkit/extensions/layers.hpp"
#include "toolkit/extensions/vectors.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"

namespace Gameplay {
namespace {

using Engine::Normalized;
using Engine::Physics::Raycast;
using Extensions::WithY;

constexpr float ShortestBand = 0.9f;

} // namespace

StretchGameplay::StretchGameplay(GameplayData data, GameplayConfig config, int minimalAccuracy,
                                 std::unique_ptr<InputStrategy::StretchInput> input)
    : GameplayStrategy(std::move(data), std::move(config)),
      _minimalAccuracy(minimalAccuracy),
      _input(std::move(input)) {
    _input->Started.Subscribe(*this, &StretchGameplay::OnPressed);
    _input->SuccessfullyEnded.Subscribe(*this, &StretchGameplay::EndCurrentBand);
    _input->FailedEnded.Subscribe(*this, &StretchGameplay::GiveUp);
}

void StretchGameplay::Start() {
    BeginAttempt();
    Bands().Initialize();
    Nodes().Initialize(LevelParameters());
    if (_isDashedLineShouldEnabled) {
        HintLines().CreateLines(LevelParameters());
    }
    Sponges().ActivateFallAnimation();
    // Lifts the block that Finish of an earlier attempt left, since Restart comes through here
    // too.
    _selfInputBlocker.Unmet();
}

void StretchGameplay::HandleEditorInputs() {
    GameplayStrategy::HandleEditorInputs();
    if (Engine::Input::KeyWentDown("R")) {
        ResetComponents();
    }
}

void StretchGameplay::HandleInputBlockerStateChanged(bool /*newState*/) {
    // The finger may have lifted while nobody was looking.
    if (!_selfInputBlocker.IsMet()) {
        // Undo fulfils this blocker itself, but only while no band is held, so there is nothing to
        // drop then.
        GiveUp();
    }
}

bool StretchGameplay::HaveUnusedBands() const {
    return Bands().BandCount() < LevelParameters().TargetBandsCount();
}

void StretchGameplay::OnPressed(Vec3 at) {
    // A band started while the knife flies would be dropped again when it lands.
    if (TakesInput()) {
        StartNewBand(at);
    }
}

void StretchGameplay::StartNewBand(Vec3 from) {
    if (!HaveUnusedBands() || _isFirstPositionSet) {
        return;
    }
    _firstPosition = from;
    _isFirstPositionSet = true;
    Nodes().OnStretchModeDown(from);
    PickUpBand(from);
    Bands().InvokeStretchVibrate();
    OnFirstTouch.Raise();
}

void StretchGameplay::EndCurrentBand(Vec3 at) {
    // A release can come without a band, for instance after a press on the UI. IsMoveCorrect then
    // fails and GiveUp does nothing.
    if (IsMoveCorrect(at)) {
        PlaceCurrentBand(at);
    } else {
        GiveUp();
    }
}

void StretchGameplay::PlaceCurrentBand(Vec3 at) {
    Nodes().OnStretchModeUp(at);
    const bool snapped = Nodes().IsErrorZero();
    // Snapping moves the band from the finger's points onto the nodes. Both nodes are set then,
    // because only a matched pair can snap.
    const Vec3 first = snapped ? Nodes().FirstNode()->localPosition : _firstPosition;
    const Vec3 second = snapped ? Nodes().SecondNode()->localPosition : at;

    // Cleared before OnButtonUp is raised, as IsUndoAvailable is false while a band is held.
    _isFirstPositionSet = false;
    Band& band = *Bands().OnStretchModeUp(first, second, snapped);
    Bands().PlayBandReleaseSound();
    Bands().InvokeSuccessVibrate();

    // Stays empty unless this was the last band, so only that one leads to the level check.
    Action onAttached;
    if (!HaveUnusedBands()) {
        Decide();
        onAttached = [this] { CheckLevelFinish(); };
    }
    PlayStretchBandAnimation(first, second, band, snapped, _config.stretchDuration, onAttached);
    Bands().SetOnTop(band);
    Hud().OnBandSpend();
    OnButtonUp.Raise();
}

bool StretchGameplay::IsMoveCorrect(Vec3 secondPosition) const {
    const float length = glm::distance(_firstPosition, secondPosition);
    if (!_isFirstPositionSet || length < ShortestBand) {
        return false;
    }
    const Vec3 eye = _data.cameraController->GameplayCamera().Object().Position();
    const auto liesOverSponge = [&](Vec3 point) {
        return Raycast({eye, Normalized(point - eye)}, Layers::Sponge).has_value();
    };
    const Engine::Ray alongBand{WithY(_firstPosition, 1),
                                Normalized(WithY(secondPosition - _firstPosition, 1))};
    return liesOverSponge(_firstPosition) || liesOverSponge(secondPosition) ||
           Raycast(alongBand, Layers::Sponge, length);
}

void StretchGameplay::GiveUp() {
    // Clearing the flag within the test makes a second call do nothing and keeps OnGiveUp for
    // bands that were really held.
    if (std::exchange(_isFirstPositionSet, false)) {
        Bands().OnGiveUp();
        Nodes().OnGiveup();
        OnGiveUp.Raise();
    }
}

void StretchGameplay::CheckLevelFinish() {
    const float error = Nodes().GetAverageError();
    // No error gives 100 and an average error of 1 gives 50; the cast drops the fraction. The test
    // below is strict, so 50 fails against a minimum of 50.
    const int accuracy = static_cast<int>(100 * (1 / (error * error + 1)));
    // A skip wins however strict the remote rules are.
    Finish(IsSkipped() || accuracy > _minimalAccuracy);
}

void StretchGameplay::Finish(bool isLevelCompleted) {
    _selfInputBlocker.Fulfill();
    LevelCloseEventSender::TryDeleteData();
    if (isLevelCompleted) {
        CompleteLevel();
    } else {
        FailLevel([this] { RemoveAllBands(); });
    }
}

bool StretchGameplay::IsUndoAvailable() const {
    return TakesInput() && Bands().IsAnyBandsLeft() && !_isFirstPositionSet;
}

void StretchGameplay::Undo() {
    if (!IsUndoAvailable()) {
        return;
    }
    _selfInputBlocker.Fulfill();
    const auto onArrival = [this, band = Bands().PreviousBands().back()] {
        // Input comes back before the band is tested, so it also does when there is nothing left
        // to cut.
        _selfInputBlocker.Unmet();
        // A hint may have taken the band while the knife was on its way.
        if (band) {
            OnCut();
        }
    };
    _data.sharedReferences.boxCutter->Activate(Bands().LastBandCenter(), WithinAttempt(onArrival));
}

void StretchGameplay::OnCut() {
    // Needs a band on the sponge, which both callers test for. Each record drops its newest entry,
    // so they stay in step.
    Band& band = *Bands().OnUndo(true);
    PlayCutAnimation(band, Dents().RemoveLastSqueeze());
    Nodes().OnUndo();
    Hud().IncreaseBandAmount(1);
    HintLines().OnUndo();
    OnUndo.Raise();
}

void StretchGameplay::RemoveAllBands() {
    while (Bands().IsAnyBandsLeft()) {
        OnCut();
    }
}

void StretchGameplay::ShowHint() {
    // The held band is dropped first, as it has no placement yet for the lines below to remove.
    GiveUp();
    Nodes().AddNonPerfectNodesToNodes();
    Hud().IncreaseBandAmount(Bands().RemoveNonPerfectBandsInstantly());
    Dents().RemoveNonPerfectSqueezes();
    HintLines().CreateLines(LevelParameters());
}

void StretchGameplay::Solve() {
    RemoveAllBands();
    // Cutting has already opened the pairs again, but this also clears the errors that earlier
    // hints left in the average.
    Nodes().Initialize(LevelParameters());
    for (const NodesPair& pair : LevelParameters().nodesPairs) {
        if (HaveUnusedBands()) {
            StartNewBand(pair.firstPosition);
            // Not tested as a move is: the ray would pass through the groove of a band that has only just
            // gone.
            PlaceCurrentBand(pair.secondPosition);
        }
    }
}

std::shared_ptr<StretchGameplay>
StretchGameplayCreator::Create(const GameplayData& data, const GameplayConfig& config, int minimalAccuracy) {
    // Throws if the level's mode has no input or one other than StretchInput.
    auto input = InputStrategy::InputSelector::SelectAs<InputStrategy::StretchInput>(
        data.level->LevelParameters().gameMode, data.cameraController->GameplayCamera());
    return std::make_shared<StretchGameplay>(data, config, minimalAccuracy, std::move(input));
}

} // namespace Gameplay

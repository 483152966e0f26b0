/*
 * Runs a level by choosing between restarting the current play mode and building a new one, then
 * preparing the camera, the HUD and the stamp. The mode gets its updates and commands from here,
 * and its events are relayed to static ones to which the rest of the game can subscribe.
 * Registered blockers hold back the updates, but not commands such as undo or hint. Construct has
 * to run before the first StartLevel, because the modes are created from the shared data that it
 * completes.
 */
#include "game/flow/gameplay_controller.hpp"

#include "game/feedback/vibration_controller.hpp"
#include "game/flow/game_starter_base.hpp"
#include "game/io/level_close_event_sender.hpp"
#include "game/level/levels_manager.hpp"
#include "game/level/target_sprite.hpp"
#include "game/modes/cut/cut_gameplay.hpp"
#include "game/modes/stretch/stretch_gameplay.hpp"
#include "game/screens/ui_controller.hpp"
#include "game/sponge/squeezer.hpp"
#include "game/stage/camera_controller.hpp"
#include "game/stage/sponge_controller.hpp"
#include "game/stage/stamp_controller.hpp"
#include "framework/core/coroutines_owner.hpp"
#include "framework/core/mono_singleton.hpp"
#include "framework/logging/log.hpp"
#include "framework/parameterization/configs.hpp"
#include "framework/parameterization/configs_names.hpp"
#include "toolkit/extensions/vectors.hpp"

#include <fmt/format.h>

namespace Gameplay {
namespace {

using namespace ExQiv::Parameterization;
using Engine::Static;

// Kept apart from the controller, so that listeners can subscribe without an instance and stay
// subscribed when the mode is replaced.
struct LevelEvents {
    Event<> started, startAnimationsCompleted;
    Event<> preCompleted, completed, postCompleted, endAnimationsCompleted, winInterDone, failed;
    Event<> firstTouch, buttonUp, giveUp, undo;
};

} // namespace

GameplayController::GameplayController(GameplayData scene, GameplayConfigs configs, GameObject& touchArea,
                                       UI::UIController& hud)
    : _data(std::move(scene)), _configs(std::move(configs)), _touchArea(touchArea), _hud(hud) {}

void GameplayController::Construct(Core::GameStarterBase& gameStarter) {
    _data.sharedReferences.gameStarter = gameStarter;
}

GameplayController& GameplayController::Instance() {
    return ExQiv::Core::MonoSingleton<GameplayController>::Instance();
}

// clang-format off
Event<>& GameplayController::OnLevelStarted() { return Static<LevelEvents>().started; }
Event<>& GameplayController::OnLevelStartAnimationsCompleted() { return Static<LevelEvents>().startAnimationsCompleted; }
Event<>& GameplayController::OnLevelPreCompleted() { return Static<LevelEvents>().preCompleted; }
Event<>& GameplayController::OnLevelCompleted() { return Static<LevelEvents>().completed; }
Event<>& GameplayController::OnLevelPostCompleted() { return Static<LevelEvents>().postCompleted; }
Event<>& GameplayController::OnLevelEndAnimationsCompleted() { return Static<LevelEvents>().endAnimationsCompleted; }
Event<>& GameplayController::OnWinInterDone() { return Static<LevelEvents>().winInterDone; }
Event<>& GameplayController::OnLevelFailed() { return Static<LevelEvents>().failed; }
Event<>& GameplayController::OnFirstTouch() { return Static<LevelEvents>().firstTouch; }
Event<>& GameplayController::OnButtonUp() { return Static<LevelEvents>().buttonUp; }
Event<>& GameplayController::OnGiveUp() { return Static<LevelEvents>().giveUp; }
Event<>& GameplayController::OnUndo() { return Static<LevelEvents>().undo; }
// clang-format on

void GameplayController::StartLevel() {
    // Comes before the level changes. The data concerned is saved when the application pauses in
    // an undecided level and deleted when it resumes.
    LevelCloseEventSender::TrySend();

    LevelsManager& levels = *_data.sharedReferences.levelsManager;
    const Ref<::Level> level = levels.GetCurrentLevel();
    Log::Info("GameplayController", fmt::format("Initialize. Index: [{}], ID: [{}], Name [{}]. ",
                                                levels.LevelIndex(), levels.LevelID(), level->ID()));
    // The exchange stores the new level in either case, and StartNextLevel relies on that when it
    // reads Level(). On the first call the stored level is null, so the comparison fails and a
    // mode is built. When the same level comes again, its mode is restarted, and the sponge is not
    // generated anew from here.
    if (std::exchange(_data.level, level) == level && _gameplay) {
        _gameplay->Restart();
    } else {
        StartNextLevel();
    }

    const ::Level::Parameters& parameters = level->LevelParameters();
    _data.cameraController->GoNear(parameters.spongeType);
    _hud->Initialize(parameters.gameMode, parameters.TargetBandsCount(), LoadTargetSprite(parameters));
    _data.sharedReferences.stampController->Initialize();
    // Cleared for a restart as well, since the restarted mode is the same object and would keep
    // the flag of the last attempt.
    _gameplay->wasHintActivated = false;
    // Raised last, so that listeners find the mode, the HUD and the stamp already set up.
    OnLevelStarted().Raise();
}

// The mode is made first and started last, when the touch area, the sponge and the squeezer are
// ready for it.
void GameplayController::StartNextLevel() {
    SetGameMode();
    SetTouchAreaPosition();
    _data.sharedReferences.spongeController->GenerateSponge(Level().LevelParameters());
    _data.sharedReferences.squeezer->Initialize(Level().LevelParameters());
    _gameplay->Start();
}

void GameplayController::SetGameMode() {
    // The member is already null while the old mode is disposed of, so a command that arrives
    // during Dispose does nothing instead of reaching a half-closed mode.
    if (const auto previous = std::exchange(_gameplay, nullptr)) {
        previous->Dispose();
    }
    // Every mode other than Cut is played as a stretch level.
    _gameplay = GetGameMode() == GameMode::Cut ? CreateCutGameplay() : CreateStretchGameplay();
    // These events are common to both modes. They are relayed anew here because each mode object
    // brings its own events; those that only stretch levels have are added in
    // CreateStretchGameplay.
    Relay(_gameplay->OnLevelPreCompleted, OnLevelPreCompleted());
    Relay(_gameplay->OnLevelCompleted, OnLevelCompleted());
    Relay(_gameplay->OnLevelPostCompleted, OnLevelPostCompleted());
    Relay(_gameplay->OnLevelFailed, OnLevelFailed());
    Relay(_gameplay->OnLevelEndAnimationsCompleted, OnLevelEndAnimationsCompleted());
    Relay(_gameplay->OnWinInterDone, OnWinInterDone());
}

std::shared_ptr<GameplayStrategy> GameplayController::CreateCutGameplay() {
    return CutGameplayCreator::Create(_data, _configs.cut,
                                      Configs::ReadObject<TutorialConfig>(TutorialConfig::Key));
}

std::shared_ptr<GameplayStrategy> GameplayController::CreateStretchGameplay() {
    // Read each time a stretch mode is created, so a restart of the same level keeps the value it
    // began with.
    const int minimalAccuracy = Configs::Read(ConfigsNames::MinimalAccuracy, &ConfigValue::AsInt);
    const auto stretch = StretchGameplayCreator::Create(_data, _configs.stretch, minimalAccuracy);
    Relay(stretch->OnFirstTouch, OnFirstTouch());
    Relay(stretch->OnButtonUp, OnButtonUp());
    Relay(stretch->OnGiveUp, OnGiveUp());
    Relay(stretch->OnUndo, OnUndo());
    return stretch;
}

void GameplayController::Relay(Event<>& from, Event<>& to) {
    // The lambda holds only a reference to the target, which must therefore outlive the
    // subscription. The static events passed in this class do.
    from.Subscribe(*this, [&to] { to.Raise(); });
}

void GameplayController::SetTouchAreaPosition() {
    // Only the height changes; the area keeps its place in the other two axes.
    _touchArea->SetPosition(Extensions::WithY(_touchArea->Position(), NodeHeight));
}

void GameplayController::Update() {
    if (IsInputOn()) {
        Tell(&GameplayStrategy::Update);
    }
}

void GameplayController::OnApplicationFocus(bool hasFocus) {
    // An ad takes only the focus, and a band must not land unseen behind it.
    if (!hasFocus) {
        GiveUp();
    }
}

void GameplayController::OnApplicationPause(bool isPaused) {
    if (isPaused && _gameplay) {
        _gameplay->GiveUp();
        // The hum of a stretched band can last up to ten seconds by itself, so it is cut off here.
        _data.sharedReferences.vibrationController->StopVibration();
        // A won level has already moved the index on, and a decided one reports its own result.
        if (!IsLevelDecided()) {
            LevelCloseEventSender::SaveData();
        }
    } else {
        LevelCloseEventSender::TryDeleteData();
    }
}

bool GameplayController::IsInputOn() {
    // An empty reference counts as not met, so it cannot lock the input. With no blockers
    // registered, input is on.
    return std::ranges::none_of(Instance()._inputBlockers,
                                [](const Ref<Condition>& blocker) { return blocker && blocker->IsMet(); });
}

void GameplayController::AddInputBlocker(Condition& blocker) {
    // A blocker that is registered twice would otherwise have two subscriptions and report each
    // change twice.
    if (std::ranges::find(_inputBlockers, Ref<Condition>(blocker)) == _inputBlockers.end()) {
        _inputBlockers.emplace_back(blocker);
        blocker.OnChanged.Subscribe(*this, &GameplayController::HandleInputBlockerStateChanged);
    }
}

void GameplayController::HandleInputBlockerStateChanged(bool newState) {
    // A blocker stores its state before it raises the event, so IsInputOn already sees the new
    // one. With two blockers met, the release of the first ends here, and only the release of the
    // second reaches the mode.
    if (_gameplay && IsInputOn()) {
        _gameplay->HandleInputBlockerStateChanged(newState);
    }
}

void GameplayController::OnInitializationCompleted() {
    OnLevelStartAnimationsCompleted().Raise();
    // The job is called for a fresh routine at each landing, after the listeners of the event have
    // had their turn. The routine runs on the shared owner, not on this component.
    if (_afterLevelStartJob) {
        ExQiv::Core::CoroutinesOwner::Instance().StartRoutine(_afterLevelStartJob());
    }
}

void GameplayController::GiveUp() {
    Tell(&GameplayStrategy::GiveUp);
}

void GameplayController::Undo() {
    Tell(&GameplayStrategy::Undo);
}

void GameplayController::SolveLevel() {
    Tell(&GameplayStrategy::SolveLevel);
}

void GameplayController::GiveHint() {
    Tell(&GameplayStrategy::GiveHint);
}

void GameplayController::ResetComponents() {
    Tell(&GameplayStrategy::ResetComponents);
}

void GameplayController::Tell(void (Gameplay::GameplayStrategy::*operation)()) {
    // A copy, because the operation may replace the mode that is carrying it out.
    if (const auto gameplay = _gameplay) {
        ((*gameplay).*operation)();
    }
}

GameMode GameplayController::GetGameMode() const {
    // Before the first level nothing is stored yet, so the levels manager is asked for the one
    // that is current.
    const ::Level& level =
        _data.level ? *_data.level : _data.sharedReferences.levelsManager->GetCurrentLevel();
    return level.LevelParameters().gameMode;
}

bool GameplayController::IsLevelDecided() const {
    // Without a mode there is no attempt to help with, so that counts as decided.
    return !_gameplay || _gameplay->IsDecided();
}

bool GameplayController::WasHintActivated() const {
    return _gameplay && _gameplay->wasHintActivated;
}

bool GameplayController::WaitForSkinOffer() const {
    return _gameplay && _gameplay->waitForSkinOffer;
}

void GameplayController::SetWaitForSkinOffer(bool wait) {
    // The flag lives in the mode: without one the value is dropped, and the getter answers false.
    if (_gameplay) {
        _gameplay->waitForSkinOffer = wait;
    }
}

bool GameplayController::WaitForSkinTrialApply() const {
    return _gameplay && _gameplay->waitForSkinTrialApply;
}

void GameplayController::SetWaitForSkinTrialApply(bool wait) {
    if (_gameplay) {
        _gameplay->waitForSkinTrialApply = wait;
    }
}

} // namespace Gameplay

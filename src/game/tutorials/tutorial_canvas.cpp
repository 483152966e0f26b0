/*
 * Decides when a level's tutorial and its pulsing text are on screen, following the events of the
 * GameplayController. ShowTutorial goes through Present, which hides both tutorials, prefers the
 * interactive one to the scheme and brings up the text; OnTutorialStep follows only if the level
 * has a tutorial. Completing or failing a level hides everything, while giving up, or letting go
 * with nodes still unused, shows the tutorial anew.
 */
#include "game/tutorials/tutorial_canvas.hpp"

#include "game/flow/gameplay_controller.hpp"
#include "game/level/levels_manager.hpp"
#include "game/modes/node_controller.hpp"
#include "game/tutorials/interactive_tutorial.hpp"
#include "game/tutorials/scheme_tutorial.hpp"
#include "game/tutorials/tutorial_data.hpp"
#include "framework/io/data_block_names.hpp"
#include "framework/io/saves.hpp"
#include "framework/parameterization/configs.hpp"
#include "toolkit/kit/widgets.hpp"

namespace UI {
namespace {

using Gameplay::GameplayController;

constexpr float PulseScale = 1.2f;
constexpr float PulseTime = 2;
/// At the top of its pulse the text still fits between the target card and the largest sponge.
constexpr Vec2 TextPosition{0, -570};
// At the top of its pulse, a scale of 1.2, the pill measures 1008 by 100.8.
constexpr Vec2 TextSize{840, 84};

int LevelNumber() {
    return Gameplay::LevelsManager::Instance().LevelNumber();
}

} // namespace

TutorialCanvas::TutorialCanvas(Parts parts)
    : _parts(std::move(parts)), _tutorialConfig(Configs::ReadObject<TutorialConfig>(TutorialConfig::Key)) {}

void TutorialCanvas::Awake() {
    Saves::GetOrDefault<TutorialData>(DataBlockNames::TutorialData);
    HideTutorial();
    GameplayController::OnLevelStarted().Subscribe(*this, &TutorialCanvas::OnLevelStarted);
    GameplayController::OnLevelStartAnimationsCompleted().Subscribe(*this, &TutorialCanvas::ShowTutorial);
}

void TutorialCanvas::OnEnable() {
    // Only the hand goes at the first touch; the text and the scheme's lines stay. These
    // subscriptions end in OnDisable, so enabling again doesn't double them.
    GameplayController::OnFirstTouch().Subscribe(_whileEnabled,
                                                 [this] { _parts.interactiveTutorial->Hide(); });
    GameplayController::OnButtonUp().Subscribe(_whileEnabled, [this] { OnButtonUp(); });
    GameplayController::OnGiveUp().Subscribe(_whileEnabled, [this] { ShowTutorial(); });
    GameplayController::OnLevelPreCompleted().Subscribe(_whileEnabled, [this] { HideTutorial(); });
    GameplayController::OnLevelFailed().Subscribe(_whileEnabled, [this] { HideTutorial(); });
}

void TutorialCanvas::LateUpdate() {
    if (!_parts.textRoot->IsActive()) {
        return;
    }
    // On a tall screen the HUD moves up, while the text stays near the sponge.
    const float highest = Engine::Placement::Screen().ScreenArea().Center().y +
                          (Engine::ReferenceScreen.y / 2 + TextPosition.y) * Engine::UiScale();
    RectTransform& text = _parts.textRoot->Rect();
    // Put back on its anchor each frame, or the last frame's limited position would be read as the
    // place under the HUD. With a reference height of 2000, a scale of 1 and a HUD that fills a
    // screen 2400 high, the anchor gives 630 above the centre and the limit 430, so the text goes
    // to 430.
    text.SetAnchoredPosition(TextPosition);
    const Vec2 underHud = text.ScreenPosition();
    text.SetScreenPosition({underHud.x, std::min(underHud.y, highest)});
}

void TutorialCanvas::OnLevelStarted() {
    HideTutorial();
    // No sponge lands on a second try, and whoever needs one needs the tutorial most.
    if (_shownLevel == LevelNumber()) {
        // Present alone, so no tutorial step is reported here.
        Present();
    }
}

void TutorialCanvas::OnButtonUp() {
    if (!_parts.gameplayController->NodeController().UnusedNodes().empty()) {
        ShowTutorial();
    }
}

void TutorialCanvas::ShowTutorial() {
    if (Present()) {
        RiseTutorialStep();
    }
}

bool TutorialCanvas::Present() {
    // Both go first, so the old hand or lines don't stay behind when the next pair is shown.
    HideBothTutorials();
    const bool isInteractive = _tutorialConfig.IsInteractable(LevelNumber());
    if (!isInteractive && !_tutorialConfig.HasScheme(LevelNumber())) {
        return false;
    }
    _shownLevel = LevelNumber();
    if (isInteractive && _parts.gameplayController->GetGameMode() == Gameplay::GameMode::Cut) {
        // The play mode highlights the band itself.
        ShowTutorialText("tutorial_cut_band");
    } else {
        (isInteractive ? _parts.interactiveTutorial : _parts.schemeTutorial)->Show();
        ShowTutorialText("tutorial_snap_band");
    }
    return true;
}

void TutorialCanvas::ShowTutorialText(std::string term) {
    _parts.tutorialText->SetTerm(std::move(term));
    _parts.textRoot->SetActive(true);
    // A running pulse goes on undisturbed when the text changes. A killed one may have stopped at
    // any size, so the next starts from 1; up to 1.2 and back takes 4 seconds.
    if (!_pulse.IsActive()) {
        _parts.textRoot->SetLocalScale(Vec3(1));
        _pulse = _parts.textRoot->TweenScale(PulseScale, PulseTime)
                     .With(Ease::InOutSine)
                     .Loops(Engine::Forever, LoopType::Yoyo);
    }
}

void TutorialCanvas::HideTutorial() {
    _pulse.Kill();
    _parts.textRoot->SetActive(false);
    HideBothTutorials();
}

void TutorialCanvas::HideBothTutorials() const {
    _parts.schemeTutorial->Hide();
    _parts.interactiveTutorial->Hide();
}

TutorialCanvas& MakeTutorials(GameObject& hudContent, GameObject& world, GameplayController& controller) {
    RectTransform& root = AddRect(hudContent, "tutorial");
    RectTransform& pill = AddRect(root, "tutorial_text").At(Anchor::Top, TextPosition, TextSize);
    Kit::MakePill(pill, Kit::Palette().plum);
    Engine::TextStyle style = Kit::BodyText(Engine::Colors::White);
    // The label gets 768 by 68, which is TextSize less 36 and 8 on either side, so the text is
    // kept on a single line.
    style.wraps = false;
    // Awake hides the text and both tutorials, so they are made here, as arguments, before the
    // canvas exists.
    return root.Add<TutorialCanvas>(TutorialCanvas::Parts{
        .gameplayController = controller,
        .textRoot = pill.Object(),
        .tutorialText = Kit::MakeLabel(AddRect(pill, "text").Stretch({36, 8, 36, 8}), "", style),
        .schemeTutorial = MakeSchemeTutorial(world, controller.NodeController()),
        .interactiveTutorial = MakeInteractiveTutorial(world, controller.NodeController()),
    });
}

} // namespace UI

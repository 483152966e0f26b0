/*
 * Shows how many bands are left on a panel that slides in for an attempt and leaves when the last
 * one is used. The number itself changes at once, while the text follows 0.1 seconds later in a
 * routine tied to the current attempt. Each slide or pulse first stops the tweens that it would
 * collide with.
 */
#include "game/screens/bands_panel.hpp"

#include "toolkit/kit/widgets.hpp"
#include "engine/assets/resources.hpp"

namespace UI {

BandsPanel::BandsPanel(GameModeUIConfig config, Engine::Text& bandsText, Engine::Image& levelTargetImage,
                       float levelEndXPos)
    : _config(std::move(config)),
      _bandsText(bandsText),
      _levelTargetImage(levelTargetImage),
      _levelEndXPos(levelEndXPos) {}

void BandsPanel::Initialize(Gameplay::GameMode gameMode, int bandsCount) {
    // Ends the routines of the last attempt. One still in its 0.1 second wait could otherwise see
    // a count of 0 and send the new panel away.
    _attempt.Renew();
    _levelTargetImage->SetSprite(_config.LevelTargetImage(gameMode));
    _bandsLeft = bandsCount;
    _bandsText->SetText(std::to_string(_bandsLeft));
    Object().SetActive(true);
    // This also stops a slide out that is still running, whose end would switch the panel off.
    KillTweens(Rect());
    Rect().TweenX(_initialXPos, 0.7f).With(Ease::OutBack);
}

void BandsPanel::DecreaseBandAmount() {
    --_bandsLeft;
    Engine::StartRoutine(_attempt, ShowCount(true));
}

// The panel stays even if this brings the count to 0, unlike in DecreaseBandAmount: it only
// pulses.
void BandsPanel::ChangeBandAmount(int amount) {
    _bandsLeft += amount;
    Engine::StartRoutine(_attempt, ShowCount(false));
}

void BandsPanel::Awake() {
    // The resting place has to be noted before the next line moves the panel away from it.
    _initialXPos = Rect().X();
    Rect().SetX(_levelEndXPos);
    Object().SetActive(false);
}

Routine BandsPanel::ShowCount(bool leavesAtZero) {
    co_await WaitForSeconds(0.1f);
    // The count is read after the wait. Two decreases from 3 in quick succession both write 1, and
    // 2 is not shown.
    _bandsText->SetText(std::to_string(_bandsLeft));
    if (leavesAtZero && _bandsLeft == 0) {
        GoAway();
    } else {
        Pulse();
    }
}

void BandsPanel::Pulse() {
    // A pulse returns to the scale that it began at, so it must not begin in the middle of another.
    KillTweens(Object());
    Object().SetLocalScale(Vec3(1));
    // Two loops make one swell from 1 to 1.2 and back, 0.4 seconds in all.
    Object().TweenScale(1.2f, 0.2f).Loops(2, LoopType::Yoyo);
}

void BandsPanel::GoAway() {
    KillTweens(Rect());
    // On a wide screen the end of the slide is still in view.
    Rect().TweenX(_levelEndXPos, 0.6f).With(Ease::InBack).OnComplete([this] { Object().SetActive(false); });
}

BandsPanel& MakeBandsPanel(RectTransform& rect) {
    constexpr float slideDistance = 700;
    Kit::MakeCard(rect).Style().radius = 40;
    RectTransform& face = Kit::AddFace(rect);
    auto& icon = AddRect(face, "icon")
                     .At(Anchor::Top, {0, -62}, Vec2(96))
                     .Add<Engine::Image>(Engine::Sprite(), Kit::Palette().coral);
    Engine::Text& count = Kit::MakeText(AddRect(face, "count").AcrossBottom(14, 84, 12), "",
                                        {.size = 76, .color = Kit::Palette().ink});
    // The hidden position lies 700 to the left of the resting one: a panel that rests at 100
    // starts at -600.
    return rect.Add<BandsPanel>(Engine::Resources::Load<GameModeUIConfig>("configs/game_mode_ui.json"), count,
                                icon, rect.X() - slideDistance);
}

} // namespace UI

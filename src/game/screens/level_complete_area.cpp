/*
 * Builds and plays the banner for a won level: a glossy card with three stars and a line of text.
 * The maker puts a canvas group on the banner itself, so `Activate` can fade the card, the stars
 * and the text as one while a routine sends a shine over the card. The text is a localised term
 * whose parameter is filled in at each activation, not when the banner is built.
 */
#include "game/screens/level_complete_area.hpp"

#include "game/level/levels_manager.hpp"
#include "toolkit/kit/pop_in_animation.hpp"
#include "toolkit/kit/widgets.hpp"

namespace {

void MakeStar(GameObject& banner, Vec2 position, float size, float tilt, float delay) {
    RectTransform& star = AddRect(banner, "star").At(Anchor::Top, position, Vec2(size));
    star.Object().SetLocalRotation(Engine::Euler({0, 0, tilt}));
    star.Add<Engine::Image>(Engine::Sprite::Load("art/win_star.svg"));
    star.Add<Kit::PopInAnimation>(0.0f, delay);
}

} // namespace

LevelCompleteArea::LevelCompleteArea(Engine::Graphic& uiShiny, Engine::CanvasGroup& canvasGroup,
                                     Engine::LocalizedText& textArea, Gameplay::LevelsManager& levelsManager)
    : _uiShiny(uiShiny), _canvasGroup(canvasGroup), _textArea(textArea), _levelsManager(levelsManager) {}

void LevelCompleteArea::Activate() {
    Object().SetActive(true);
    // Starting from zero makes the banner fade in afresh each time, whatever alpha the last
    // showing left.
    _canvasGroup->SetAlpha(0);
    _canvasGroup->TweenFade(1, 0.6f);
    // The index has moved on already, so it is the number of the level that was won.
    _textArea->SetParameter("0", _levelsManager->LevelIndex());
    StartRoutine(Shine());
}

Routine LevelCompleteArea::Shine() {
    // The shine starts after 0.2 seconds, while the fade of 0.6 seconds is still running.
    co_await WaitForSeconds(0.2f);
    _uiShiny->PlayShine(0.9f);
}

LevelCompleteArea& MakeLevelCompleteArea(GameObject& parent, Gameplay::LevelsManager& levelsManager) {
    // In the place of the target card, which has gone by then; the stamped sponge stays in full view.
    RectTransform& banner = AddRect(parent, "level_complete").At(Anchor::Top, {0, -450}, {900, 180});
    Engine::Image& card = Kit::MakeGlossyCard(banner, Kit::Palette().leaf);
    MakeStar(banner, {-165, 42}, 140, 16, 0.1f);
    MakeStar(banner, {165, 42}, 140, -16, 0.3f);
    MakeStar(banner, {0, 66}, 185, 0, 0.2f);
    Engine::LocalizedText& text =
        Kit::MakeLabel(AddRect(banner, "text").Stretch({48, 26, 48, 30}), "game_level_completed",
                       Kit::TitleText(Engine::Colors::White));
    banner.Add<Kit::PopInAnimation>(0.6f);
    // The card is passed as the graphic that shines.
    return banner.Add<LevelCompleteArea>(card, banner.Add<Engine::CanvasGroup>(), text, levelsManager);
}

/*
 * Draws the loading screen and moves its bar as start-up steps complete. MakeSplashScreen builds
 * the picture, whose bubbles and logo move in endless loops of their own, and returns the view.
 * From then on the view touches nothing but the bar.
 */
#include "game/scenes/splash_screen_view.hpp"

#include "toolkit/kit/progress_bar.hpp"
#include "toolkit/kit/widgets.hpp"

namespace Gameplay {
namespace {

using Engine::Image;

constexpr float FillDuration = 0.25f;
constexpr Color Glow = Color::Hex(0xFFE6BC);

struct Bubble {
    // A fraction of the parent's width and height, so the bubbles keep to the edges at every
    // screen shape.
    Vec2 anchor;
    float size;
    /// Seconds for one rise.
    float period;
};

// No two periods are equal, so the bubbles drift out of step with one another.
constexpr Bubble Bubbles[] = {
    {{0.08f, 0.90f}, 300, 3.1f}, {{0.30f, 0.82f}, 80, 2.3f},  {{0.93f, 0.80f}, 190, 2.7f},
    {{0.74f, 0.93f}, 60, 1.9f},  {{0.05f, 0.17f}, 210, 2.9f}, {{0.27f, 0.07f}, 90, 2.1f},
    {{0.92f, 0.08f}, 360, 3.4f}, {{0.72f, 0.18f}, 70, 2.5f},
};

void MakeBubble(GameObject& parent, const Bubble& bubble) {
    RectTransform& rect = AddRect(parent, "bubble").At(bubble.anchor, {0, 0}, Vec2(bubble.size));
    rect.Add<Image>(Kit::Palette().sun.WithAlpha(0.16f), Engine::ImageStyle{.radius = Engine::FullyRound});
    // A child of the bubble, so it moves along with it. Its size is a fifth: 60 on a bubble of
    // 300.
    AddRect(rect, "gleam")
        .At({0.34f, 0.70f}, {0, 0}, Vec2(bubble.size / 5))
        .Add<Image>(Engine::Colors::White.WithAlpha(0.7f), Engine::ImageStyle{.radius = Engine::FullyRound});
    // The offset starts at 0, goes to 36 and comes back. With a period of 3.1 the round trip takes
    // 6.2 seconds.
    rect.TweenY(36, bubble.period).With(Engine::Ease::InOutSine).Loops(Engine::Forever, LoopType::Yoyo);
}

void MakeLogo(GameObject& parent) {
    RectTransform& logo = AddRect(parent, "logo").At(Anchor::Center, {0, 190}, {900, 360});
    logo.Add<Image>(Engine::Sprite::Load("art/logo.svg"));
    // The logo grows 2.5% wider while it gets 3.5% lower, which reads as a soft squash.
    logo.Object()
        .TweenScale({1.025f, 0.965f, 1}, 0.7f)
        .With(Engine::Ease::InOutSine)
        .Loops(Engine::Forever, LoopType::Yoyo);
}

} // namespace

void SplashScreenView::OnInitializationStepCompleted(const ExQiv::Core::Initialization::StepInfo& stepInfo) {
    // Steps may complete less than FillDuration apart. The running fill is stopped first, or two
    // tweens would drive the bar towards different values.
    _filling.Kill();
    _filling = _loadingBar->TweenValue(stepInfo.Progress(), FillDuration);
}

SplashScreenView& MakeSplashScreen() {
    GameObject& root = Kit::MakeCanvas("splash", Kit::SortOrder::Hud).Object();
    const Engine::Gradient warmth{Kit::Palette().cream, Glow, true};
    AddRect(root, "background").Add<Image>(Engine::Colors::White, Engine::ImageStyle{.gradient = warmth});
    for (const Bubble& bubble : Bubbles) {
        MakeBubble(root, bubble);
    }
    MakeLogo(root);

    RectTransform& plate = AddRect(root, "loading").At(Anchor::Center, {0, -260}, {680, 84});
    Kit::MakePill(plate, Engine::Colors::White);
    // The margin of 12 on each side leaves the bar 656 by 60 inside the plate of 680 by 84.
    auto& bar = Kit::MakeProgressBar(AddRect(plate, "bar").Stretch(Margins::All(12)), Kit::Palette().coral);
    Kit::MakeLabel(AddRect(root, "loading_text").At(Anchor::Center, {0, -370}, {680, 80}), "splash_loading");
    return root.Add<SplashScreenView>(bar);
}

} // namespace Gameplay

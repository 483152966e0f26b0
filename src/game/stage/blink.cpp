/*
 * Runs an alpha through a callback with two tweens on one owner, timed by their delays alone: the
 * fade covers 0.5 to 1 s, and the endless swell takes over there at 0.5.
 */
#include "game/stage/blink.hpp"

#include "engine/tween/tween.hpp"

namespace Gameplay {
namespace {

constexpr float PalestAlpha = 0.5f;
// In seconds.
constexpr float FadeInDelay = 0.5f;
constexpr float FadeInTime = 0.5f;
constexpr float SwellTime = 1.1f;

} // namespace

void Blink(const Engine::Owner& owner, std::function<void(float)> setAlpha) {
    setAlpha(0);
    Engine::TweenBetween(owner, 0.0f, PalestAlpha, FadeInTime, setAlpha).Delay(FadeInDelay);
    Engine::TweenBetween(owner, PalestAlpha, 1, SwellTime, setAlpha)
        .Delay(FadeInDelay + FadeInTime)
        .With(Ease::InOutSine)
        .Loops(Engine::Forever, LoopType::Yoyo);
}

} // namespace Gameplay

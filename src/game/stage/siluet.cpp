#include "game/stage/siluet.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace {

constexpr float DimAlpha = 0.5f;
constexpr float FadeInDelay = 0.5f;
constexpr float FadeInSeconds = 0.5f;
constexpr float PulseSeconds = 1.1f;

} // namespace

Siluet::Siluet(Engine::SpriteRenderer& spriteRenderer) : _spriteRenderer(spriteRenderer) {}

void Siluet::Enable() {
    _fadeTween.Kill();
    Object().SetActive(true);
    _spriteRenderer->SetAlpha(0);
    _fadeTween =
        _spriteRenderer->Fade(DimAlpha, FadeInSeconds).Delay(FadeInDelay).OnComplete([this] { Pulse(); });
}

void Siluet::Disable() {
    _fadeTween.Kill();
    Object().SetActive(false);
}

void Siluet::Pulse() {
    _spriteRenderer->SetAlpha(DimAlpha);
    _fadeTween =
        _spriteRenderer->Fade(1, PulseSeconds).With(Ease::InOutSine).Loops(Engine::Forever, LoopType::Yoyo);
}

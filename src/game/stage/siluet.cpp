/*
 * Switches an object and its pulsing together; renewing the scope ends the old tweens, so a second
 * Enable starts again from clear instead of running two at once.
 */
#include "game/stage/siluet.hpp"

#include "game/stage/blink.hpp"
#include "engine/render/sprite_renderer.hpp"

Siluet::Siluet(Engine::SpriteRenderer& spriteRenderer) : _spriteRenderer(spriteRenderer) {}

void Siluet::Enable() {
    _blinking.Renew();
    Object().SetActive(true);
    Gameplay::Blink(_blinking, [this](float alpha) { _spriteRenderer->SetAlpha(alpha); });
}

void Siluet::Disable() {
    Object().SetActive(false);
}

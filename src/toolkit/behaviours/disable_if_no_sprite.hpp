#pragma once

#include "engine/render/sprite_renderer.hpp"

/// Deactivates its object at once when the renderer has nothing to show.
class DisableIfNoSprite final : public Engine::Component {
public:
    explicit DisableIfNoSprite(Engine::SpriteRenderer& spriteRenderer) : _spriteRenderer(spriteRenderer) {}

private:
    void Awake() override {
        if (!_spriteRenderer->GetSprite()) {
            Object().SetActive(false);
        }
    }

    Ref<Engine::SpriteRenderer> _spriteRenderer;
};

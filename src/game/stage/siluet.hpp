#pragma once

#include "engine/scene/component.hpp"

namespace Engine {
class SpriteRenderer;
}

/// Makes a target's silhouette fade in and pulse.
class Siluet final : public Engine::Component {
public:
    explicit Siluet(Engine::SpriteRenderer& spriteRenderer);

    void Enable();
    void Disable();

private:
    void OnDisable() override { _fadeTween.Kill(); }
    void Pulse();

    Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Tween _fadeTween;
};

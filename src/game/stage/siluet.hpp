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
    void OnDisable() override { _blinking.Renew(); }

    Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Scope _blinking;
};

#pragma once

#include "game/stage/game_cameras.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

namespace Engine {
class MeshRenderer;
}

/// Gives a backdrop's surface, when it starts, the picture that was drawn for the screen's shape.
class GenericSkinController final : public Engine::Component {
public:
    struct Textures {
        Engine::TexturePtr defaultTexture;
        Engine::TexturePtr narrowTexture;
        Engine::TexturePtr wideTexture;

        /// `aspect` is the screen's width over its height.
        const Engine::TexturePtr& For(float aspect) const;
    };

    GenericSkinController(Textures textures, Engine::MeshRenderer& meshRenderer,
                          const Gameplay::GameCameras& gameCameras);

private:
    void Start() override;

    Textures _textures;
    Ref<Engine::MeshRenderer> _meshRenderer;
    Ref<Engine::Camera> _environmentCamera;
};

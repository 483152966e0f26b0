#pragma once

#include "engine/core/time.hpp"
#include "engine/render/mesh_renderer.hpp"

/// Scrolls a texture of the mesh on its object. The shader gets the offset under the texture's name with
/// "Offset" added.
class RendererOffsetAnimationController final : public Engine::Component {
public:
    /// `speed` is in textures a second.
    explicit RendererOffsetAnimationController(Vec2 speed, const std::string& textureName = "_MainTex")
        : _speed(speed), _offsetName(textureName + "Offset") {}

private:
    void Awake() override { _sbjRenderer = Object().Get<Engine::MeshRenderer>(); }

    void Update() override {
        _offset += _speed * Engine::Time::DeltaTime();
        _sbjRenderer->GetMaterial().SetVector(_offsetName, Vec4(_offset, 0, 0));
    }

    Ref<Engine::MeshRenderer> _sbjRenderer;
    Vec2 _speed;
    std::string _offsetName;
    Vec2 _offset{0};
};

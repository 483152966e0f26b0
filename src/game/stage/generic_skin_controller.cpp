/*
 * Chooses one of three textures by the environment camera's aspect and sets it on the surface's
 * material once, at Start; a later change of aspect has no effect.
 */
#include "game/stage/generic_skin_controller.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace {

constexpr float NarrowestDefaultAspect = 0.50625f;
constexpr float WidestDefaultAspect = 0.6875f;

} // namespace

const Engine::TexturePtr& GenericSkinController::Textures::For(float aspect) const {
    // Both limits belong to the default: 1080 by 1920 is 0.5625 and takes it, 0.46 takes the
    // narrow picture and 0.75 the wide one.
    if (aspect < NarrowestDefaultAspect) {
        return narrowTexture;
    }
    return aspect > WidestDefaultAspect ? wideTexture : defaultTexture;
}

GenericSkinController::GenericSkinController(Textures textures, Engine::MeshRenderer& meshRenderer,
                                             const Gameplay::GameCameras& gameCameras)
    : _textures(std::move(textures)),
      _meshRenderer(meshRenderer),
      _environmentCamera(gameCameras.environmentCamera) {}

void GenericSkinController::Start() {
    _meshRenderer->GetMaterial().SetTexture("_MainTex", _textures.For(_environmentCamera->Aspect()));
}

/*
 * Replaces the sponge for each level and passes the attempt's events on to the view.
 * GenerateSponge comes first, since the other calls use the sponge or the target it sets. The last
 * target seen is compared with the current one to decide whether the sponge falls in.
 */
#include "game/stage/sponge_controller.hpp"

#include "game/sponge/foam_material.hpp"
#include "game/sponge/sponges_settings.hpp"
#include "game/stage/game_view.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"

SpongeController::SpongeController(const Gameplay::SpongesSettings& spongesSettings, GameView& gameView)
    : _spongesSettings(spongesSettings), _gameView(gameView) {}

void SpongeController::GenerateSponge(const Level::Parameters& levelParameters) {
    // Comes before the old sponge is destroyed, because it still clears that one's stamp. It also
    // brings the rig to rest, so the new sponge is made in a container that is not in mid-move.
    EndAttempt();
    if (_sponge) {
        _sponge->Object().Destroy();
    }
    _currentTarget = levelParameters.target;
    _sponge = Gameplay::MakeSponge(_gameView->SpongeContainer(),
                                   _spongesSettings.GetSpongeParameters(levelParameters.spongeType));
    _sponge->SetMaterial(Gameplay::MakeFoamMaterial(levelParameters.spongeMaterial));
    _sponge->SetShadowColor(levelParameters.shadowColor);
    _sponge->Material().SetTexture("_ImageTexture", LoadStampPicture(levelParameters));
    SetStampTextureActive(false);
}

void SpongeController::EndAttempt() {
    _gameView->Rest();
    if (_sponge) {
        SetStampTextureActive(false);
    }
}

void SpongeController::SetStampTextureActive(bool active) {
    _sponge->Material().SetFloat("_Stamping", active ? 1 : 0);
}

void SpongeController::OnLevelSuccessful() {
    // A loss counts as seen just as a win does, so trying the same target again brings no second
    // fall.
    UpdatePreviousTarget();
    ActivateStampAnimation();
}

void SpongeController::OnLevelFail() {
    UpdatePreviousTarget();
    FailShake();
}

void SpongeController::ActivateFallAnimation() {
    // Without a fall the view neither blocks input nor calls the level controller's
    // OnInitializationCompleted.
    if (_currentTarget != _previousTarget) {
        _gameView->ActivateFallAnimation();
    }
    _sponge->EnableMesh();
}

void SpongeController::ActivateStampAnimation() {
    _gameView->ActivateStampAnimation();
}

void SpongeController::FailShake() {
    _gameView->FailShake();
}

Engine::TexturePtr LoadStampPicture(const Level::Parameters& levelParameters) {
    if (levelParameters.stamp.empty()) {
        // One pixel is enough, as the picture is the same all over.
        return Engine::Texture::FromBitmap(Engine::Bitmap(Engine::IVec2(1)));
    }
    Engine::TexturePtr picture = Engine::Texture::Load(levelParameters.stamp);
    picture->Preload();
    return picture;
}

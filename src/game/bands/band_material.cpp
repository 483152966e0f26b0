/*
 * Turns a level's rubber into a "band" material; BandRenderer later reads the opacity back to let
 * cut pieces drift as they fade.
 */
#include "game/bands/band_material.hpp"

#include "game/bands/band_renderer.hpp"

namespace Gameplay {

Engine::Material MakeBandMaterial(const Level::BandMaterial& rubber) {
    return Engine::Material("band")
        .SetColor("_DarkColor", rubber.darkColor)
        .SetColor("_LightColor", rubber.lightColor)
        .SetFloat("_Glossiness", rubber.glossiness)
        .SetFloat(BandRenderer::OpacityProperty, rubber.ditherOpacity);
}

} // namespace Gameplay

/*
 * Looks at the sponge's shadow as it is handed to the renderer, reading the opacity of its texture
 * and the position and color of its draw item. A band across the far side has to take the shadow
 * away there, and a jump of the sponge has to fade it without lifting it.
 */
#include "support/sponge_test.hpp"
#include "game/sponge/sponge_shadow.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/texture.hpp"

namespace {

class SpongeShadowTest : public SpongeTest {
protected:
    Engine::DrawItem Shadow() {
        std::vector<Engine::DrawItem> items;
        sponge->Object().Get<Gameplay::SpongeShadow>().Collect(camera, items);
        return items.at(0);
    }

    /// Under the far right corner and the near right corner.
    std::pair<int, int> FarAndNearOpacity() {
        // Reads the pixels of the shadow's own texture, so no frame needs to be rendered.
        const Engine::Bitmap picture = Shadow().material->GetTexture("_MainTex")->TakeLevels().get().front();
        const int column = picture.size.x * 3 / 4;
        return {picture.At(column, picture.size.y * 3 / 4).a, picture.At(column, picture.size.y / 4).a};
    }

    Engine::Camera& camera = stage.Add<Engine::Camera>();
};

TEST_F(SpongeShadowTest, FollowsTheDentsAndStaysOnTheTableWhenTheSpongeJumps) {
    StartLevel({.spongeType = Gameplay::Sponges::SpongeTypes::Square, .squeezeFactor = 0.8f});
    sponge->SetShadowColor(Engine::Colors::Black);
    EXPECT_EQ(FarAndNearOpacity(), std::pair(255, 255));
    // The band crosses the far side only, so the far sample falls from 255 to 0 while the near one
    // stays.
    Place({0, {-5, 1, 2.9f}, {5, 1, 2.9f}});
    EXPECT_EQ(FarAndNearOpacity(), std::pair(0, 255));

    const float tableHeight = Shadow().localToWorld[3].y;
    sponge->Object().SetPosition({0, 6, 0});
    EXPECT_EQ(Shadow().localToWorld[3].y, tableHeight);
    // The shadow turns fainter as the sponge rises, though its color was set to black.
    EXPECT_LT(Shadow().material->GetColor("_Color").a, 0.8f);
}

} // namespace

/*
 * Checks that a rect with its own anchor, size and scale is made to fill the screen less the
 * device insets and the offsets set on it.
 */
#include "support/app_test.hpp"
#include "framework/ui/safe_area.hpp"

namespace {

using SafeAreaTest = AppTest;

void ExpectToCover(const RectTransform& rect, Vec2 min, Vec2 max) {
    EXPECT_LT(glm::distance(rect.ScreenArea().min, min), 0.01f);
    EXPECT_LT(glm::distance(rect.ScreenArea().max, max), 0.01f);
}

TEST_F(SafeAreaTest, KeepsClearOfTheNotchAndItsOffsetsAsTheScreenChanges) {
    settings.safeAreaInsets = {1, 20, 3, 60};
    Restart();
    RectTransform& rect = AddRect(GameObject::Create("screen"), "content").At(Anchor::Top, {5, 5}, {9, 9});
    rect.Object().SetLocalScale(Vec3(2));
    auto& area = rect.Add<ExQiv::UI::Areas::SafeArea>();
    ExpectToCover(rect, {1, 20}, {537, 900});

    area.SetLeftOffset(10);
    area.SetBottomOffset(100);
    area.SetRightOffset(30);
    area.SetTopOffset(40);
    for (const Engine::IVec2 screen : {Engine::IVec2(1000, 2000), Engine::IVec2(0, 0)}) {
        host.SetScreenSize(screen);
        Step();
    }
    // No step follows, so the fit must have survived the zero-sized screen. Left is 1 + 10 = 11,
    // bottom 20 + 100 = 120, right 1000 - 3 - 30 = 967 and top 2000 - 60 - 40 = 1900.
    host.SetScreenSize({1000, 2000});
    ExpectToCover(rect, {11, 120}, {967, 1900});
}

} // namespace

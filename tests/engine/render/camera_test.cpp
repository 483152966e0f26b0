/*
 * Checks the camera's mapping between world points and screen pixels in both directions, the
 * fitting of a view to screens of different shapes, and the order in which a CameraView lists its
 * entries.
 */
#include "support/app_test.hpp"
#include "engine/render/camera_view.hpp"
#include "engine/render/mesh_renderer.hpp"

using namespace Engine;

namespace {

using CameraTest = AppTest;

TEST_F(CameraTest, ARayThroughAPointsPixelPassesThroughThePoint) {
    GameObject& object = GameObject::Create("camera");
    object.SetPosition({0, 43, -15});
    object.SetRotation(LookRotation(-object.Position()));
    Camera& camera = object.Add<Camera>(CameraSettings{.fitAspect = 0.75f});
    const Vec3 point{2, 1, 3};
    const Vec3 pixel = camera.WorldToScreenPoint(point);
    // The middle of the screen is at 270, 480. The point lies right of it and above, so a mirrored
    // axis would show.
    EXPECT_GT(pixel.x, 270);
    EXPECT_GT(pixel.y, 480);
    const Ray ray = camera.ScreenPointToRay(pixel);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 0.001f);
}

TEST_F(CameraTest, AFittedViewJustFitsOnEveryScreen) {
    Camera& camera =
        GameObject::Create("camera").Add<Camera>(CameraSettings{.fieldOfView = 90, .fitAspect = 9.0f / 16});
    for (const IVec2 screen : {IVec2(540, 960), IVec2(540, 1260), IVec2(720, 960), IVec2(1920, 960)}) {
        host.SetScreenSize(screen);
        // At 90 degrees, half the view's height equals the distance, so at 16 this point is the
        // top right corner of a 9:16 view. It must stay 270, 480 from the middle, whether the
        // width limits the view, as at 540 x 1260, or the height, as at 1920 x 960.
        const Vec2 corner = Vec2(camera.WorldToScreenPoint({9, 16, 16})) - Vec2(screen) / 2.0f;
        EXPECT_LT(glm::distance(corner, Vec2(270, 480)), 0.01f) << screen.x << "x" << screen.y;
    }
}

TEST_F(CameraTest, ThingsAreDrawnByQueueThenOrderThenFromFarToNear) {
    const Camera& camera = GameObject::Create("camera").Add<Camera>();
    const auto add = [](Material material, Vec3 position, int order = 0) {
        GameObject& object = GameObject::Create("square");
        object.SetPosition(position);
        object.Add<MeshRenderer>(Mesh::Quad(), std::move(material)).SetSortingOrder(order);
    };
    add(Material::Transparent(), {0, 0, 9}, 1);
    add(Material::Transparent(), {0, 0, 5});
    add(Material::Transparent(), {0, 0, 7});
    add(Material::Lit(), {0, 0, 3}, 2);
    // Far off to the side and out of view, so it gets no entry.
    add(Material::Lit(), {99, 0, 4});
    // An empty material gets no entry either.
    add(Material(), {0, 0, 6});

    std::vector<float> distances;
    for (const CameraView::Entry& entry : CameraView(camera, host.ScreenSize()).entries) {
        distances.push_back(entry.item.localToWorld[3].z);
    }
    // The z tells the squares apart. The lit one leads despite its order of 2, as the queue counts
    // first; 9 is farthest but comes last through its order of 1.
    EXPECT_THAT(distances, testing::ElementsAre(3, 7, 5, 9));
}

} // namespace

/*
 * Shoots rays at box and mesh colliders and checks which one is hit, how far away and at which
 * point. The fixture turns a miss into -1, so hits and misses compare as plain numbers.
 */
#include "support/app_test.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics.hpp"

namespace {

using namespace Engine;

class PhysicsTest : public AppTest {
protected:
    static BoxCollider& MakeBox(Vec3 position) {
        GameObject& object = GameObject::Create("box");
        object.SetPosition(position);
        return object.Add<BoxCollider>();
    }

    /// -1 for a miss.
    static float Distance(Ray ray, LayerMask layers = AllLayers, float limit = 1e9f) {
        const auto hit = Physics::Raycast(ray, layers, limit);
        return hit ? hit->distance : -1;
    }

    const Ray forward{Vec3(0), Axis::Forward};
};

TEST_F(PhysicsTest, RayFindsTheNearestRunningColliderOfItsLayers) {
    BoxCollider& far = MakeBox({0, 0, 9});
    BoxCollider& near = MakeBox({0, 0, 3});
    // One box behind the ray and one around its origin: neither may be hit.
    MakeBox({0, 0, -3});
    MakeBox(Vec3(0));
    far.Object().SetLayer(UiLayer);

    EXPECT_EQ(Physics::Raycast(forward, AllLayers)->collider, &near);
    EXPECT_EQ(Distance(forward, UiLayer), 8.5f);
    // The near box begins at 3 - 0.5 = 2.5, just beyond this limit.
    EXPECT_EQ(Distance(forward, AllLayers, 2.4f), -1);
    EXPECT_EQ(Distance({{0, 0, 3}, Vec3(0)}), -1);

    near.SetEnabled(false);
    EXPECT_EQ(Distance(forward), 8.5f);
    far.Object().Destroy();
    EXPECT_EQ(Distance(forward), -1);
}

TEST_F(PhysicsTest, BoxFollowsItsObjectEvenWhenSquashedFlat) {
    BoxCollider& box = MakeBox({0, 0, 5});
    box.Object().SetRotation(Euler({0, 90, 0}));
    // The turn by 90 degrees lays the length of 4 along world z, so the front face is at 5 - 4 / 2
    // = 3.
    box.Object().SetLocalScale({4, 1, 2});
    EXPECT_NEAR(Distance(forward), 3, 1e-5);
    EXPECT_LT(glm::distance(box.WorldBounds().Size(), {2, 1, 4}), 1e-5);

    // Now a sheet without thickness along z that reaches from -1 to 1 in x: 0.9 hits it and 1.1
    // misses.
    box.Object().SetLocalScale({0, 1, 2});
    EXPECT_NEAR(Distance({{0.9f, 0, 0}, Axis::Forward}), 5, 1e-5);
    EXPECT_EQ(Distance({{1.1f, 0, 0}, Axis::Forward}), -1);
    box.Object().SetLocalScale(Vec3(0));
    EXPECT_EQ(Distance({{0.1f, 0, 0}, Axis::Forward}), -1);
}

TEST_F(PhysicsTest, MeshIsHitOnItsSeamFromAfarAndAfterItsVerticesMove) {
    const MeshPtr mesh = Mesh::Quad();
    GameObject& object = GameObject::Create("quad");
    object.SetLocalScale(Vec3(10));
    object.Add<MeshCollider>(mesh);
    // The centre lies on the diagonal that the quad's two triangles share.
    const Ray throughCentre{{0, 0, -1000}, Axis::Forward};
    EXPECT_NEAR(Physics::Raycast(throughCentre, AllLayers).value().point.z, 0, 1e-5);

    for (Vec3& position : mesh->Edit().positions) {
        // Scaled by 10, this puts the surface at 1.23. The collider has to notice the edit by
        // itself.
        position.z = 0.123f;
    }
    EXPECT_NEAR(Physics::Raycast(throughCentre, AllLayers).value().point.z, 1.23, 1e-5);
}

} // namespace

/*
 * Drives tweens through simulated time and checks the values they write. Move animates the
 * fixture's own value, and scope owns those tweens, so renewing it ends them. Wait keeps running
 * at time scale zero, which separates game time from waited time.
 */
#include "support/app_test.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"

using namespace Engine;

namespace {

struct TweenTest : AppTest {
    Tween Move(float to, float duration) {
        return TweenTo(scope, [this] { return value; }, [this](float next) { value = next; }, to, duration);
    }

    Scope scope;
    float value = 0;
    int completions = 0;
};

TEST_F(TweenTest, EasesOutOnGameTimeAndCompletesOnce) {
    const Tween tween = Move(8, 1).OnComplete([&] { ++completions; });
    Wait(0.5f);
    Time::SetScale(0);
    Wait(1);
    // Half-way, the ease-out gives 8 × (1 − 0.5²) = 6, and the second waited at scale zero adds
    // nothing.
    EXPECT_NEAR(value, 6, 1e-3);
    tween.Complete();
    tween.Complete();
    EXPECT_EQ(value, 8);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsWithItsOwnerWithoutCompleting) {
    Move(8, 1).OnComplete([&] { ++completions; });
    scope.Renew();
    Wait(2);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ASequenceStartsEachPartFromWhereTheLastLeftOffAndPlaysBackInAYoyo) {
    Sequence(scope)
        .Append(Move(4, 1).With(Ease::Linear).OnComplete([&] { ++completions; }))
        .AppendInterval(1)
        .Append(Move(0, 1).With(Ease::Linear))
        .Loops(3, LoopType::Yoyo);
    // A pass takes 3 seconds, six samples, and the nineteenth sample falls after the end. The
    // third part must start from 4, though value is still 0 when it is built.
    for (const float expected : {2, 4, 4, 4, 2, 0, 2, 4, 4, 4, 2, 0, 2, 4, 4, 4, 2, 0, 0}) {
        Wait(0.5f);
        EXPECT_NEAR(value, expected, 1e-2);
    }
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, AnObjectKeepsItsPlaceInTheWorldUnderANewParent) {
    GameObject& parent = GameObject::Create("parent");
    parent.SetLocalScale(Vec3(10));
    parent.SetLocalRotation(Euler({0, 90, 0}));
    GameObject& child = GameObject::Create("child");
    child.SetPosition({1, 2, 3});
    child.SetParent(&parent);
    parent.TweenPosition({0, 1, 0}, 0.5f);
    Wait(0.5f);
    // The parent rises by 1, so the child goes from (1, 2, 3) to (1, 3, 3). Its right point is (2,
    // 3, 3) only if the parent's scale and turn were cancelled out.
    EXPECT_LT(glm::distance(child.TransformPoint(Axis::Right), Vec3(2, 3, 3)), 1e-4);
    EXPECT_LT(glm::distance(EulerAngles(Euler({30, 200, 70})), Vec3(30, 200, 70)), 1e-2);
}

} // namespace

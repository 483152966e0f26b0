/*
 * Plays small animation states on a body with an arm and checks the pose, the events and the exits
 * from states at chosen times. The fixture collects event names and exits in one list, so a test
 * can check their order against each other.
 */
#include "support/app_test.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/json_reader.hpp"
#include "engine/core/fatal_error.hpp"

using namespace Engine;
using testing::ElementsAre;

namespace {

class ExitRecorder final : public StateBehaviour {
public:
    // Keeps a reference, so the list must outlive the calls to this behaviour.
    explicit ExitRecorder(std::vector<std::string>& calls) : _calls(calls) {}
    void OnStateExit(Animator&, const AnimatorState& state) override {
        _calls.push_back("left " + state.name);
    }

private:
    std::vector<std::string>& _calls;
};

class AnimatorTest : public AppTest {
protected:
    AnimatorTest() {
        // Idle and High get no recorder, so leaving them does not show in the list.
        for (const char* state : {"Up", "Wave"}) {
            animator.AddBehaviour(state, std::make_unique<ExitRecorder>(calls));
        }
        animator.EventReached.Subscribe(animator, [this](const std::string& name) { calls.push_back(name); });
    }

    static AnimatorController Controller(std::string_view text) {
        return JsonReader::FromText(text, "test").As<AnimatorController>();
    }

    GameObject& body = GameObject::Create("Body");
    GameObject& arm = body.AddChild("Arm");
    // Keys hold time, value and slope. The slopes match the straight line between the keys, so Up
    // stands at 0.2 after 0.05 seconds and Wave at 2 after half a second.
    Animator& animator = body.Add<Animator>(Controller(R"({
        "Up": {"curves": {"position.y": [[0, 0, 4], [1, 4, 4]]}, "events": [{"time": 0, "name": "Go"}],
               "next": "Wave"},
        "Wave": {"curves": {"Arm/scale.x": [[0, 1, 2], [1, 3, 2]]}, "events": [{"time": 1, "name": "Waved"}],
                 "next": "Idle"},
        "Idle": {},
        "High": {"curves": {"position.y": [[0, 8]]}}})"));
    std::vector<std::string> calls;
};

TEST_F(AnimatorTest, PlaysAChainOfStatesAndCarriesSurplusTimeOver) {
    animator.Play("Up");
    app->Step(0.05f);
    EXPECT_FLOAT_EQ(body.LocalPosition().y, 0.2f);

    // 0.05 + 12 * 0.1 makes 1.25 seconds. Up ends at 1, and the surplus 0.25 goes to Wave: 1 + 2 *
    // 0.25 = 1.5. Wave has no curve for the height, so that returns to rest.
    for (int i = 0; i < 12; ++i) {
        app->Step(0.1f);
    }
    EXPECT_FLOAT_EQ(body.LocalPosition().y, 0);
    EXPECT_NEAR(arm.LocalScale().x, 1.5f, 1e-4f);

    Wait(2);
    EXPECT_THAT(calls, ElementsAre("Go", "left Up", "Waved", "left Wave"));
    EXPECT_EQ(arm.LocalScale(), Vec3(1));
}

TEST_F(AnimatorTest, RebindReturnsToRestSilentlyEvenFromAHandler) {
    // Runs in the middle of the event at time 1. No "left Wave" may follow, as Rebind does not
    // report an exit.
    animator.EventReached.Subscribe(animator, [this](const std::string&) { animator.Rebind(); });
    animator.Play("Wave", 0.5f);
    EXPECT_FLOAT_EQ(arm.LocalScale().x, 2);

    Wait(2);
    EXPECT_THAT(calls, ElementsAre("Waved"));
    EXPECT_EQ(arm.LocalScale(), Vec3(1));
    EXPECT_EQ(animator.CurrentState(), nullptr);
}

TEST_F(AnimatorTest, CrossFadesFromThePresentPoseWhileEnabled) {
    // Up is at height 2 here. Halfway through the fade to 8 the height is 2 + 6 / 2 = 5, so the
    // old pose stands still while it fades.
    animator.Play("Up", 0.5f);
    animator.CrossFade("High", 0.2f);
    app->Step(0.1f);
    EXPECT_FLOAT_EQ(body.LocalPosition().y, 5);

    // Disabling freezes the fade where it is; enabling lets it run on to the end.
    animator.SetEnabled(false);
    Wait(1);
    EXPECT_FLOAT_EQ(body.LocalPosition().y, 5);
    animator.SetEnabled(true);
    Wait(1);
    EXPECT_FLOAT_EQ(body.LocalPosition().y, 8);
}

TEST_F(AnimatorTest, RejectsWhatItCannotPlay) {
    EXPECT_THROW(animator.Play("Down"), FatalError);
    // A has no curves and so no length, and following itself would never end. The next line names
    // a state that does not exist.
    EXPECT_THROW(Controller(R"({"A": {"next": "A"}})"), FatalError);
    EXPECT_THROW(Controller(R"({"A": {"curves": {"scale.x": [[1, 1]]}, "next": "B"}})"), FatalError);
    // This controller loads, because the missing child is noticed when the state is played on a
    // real object.
    auto& legless = arm.Add<Animator>(Controller(R"({"A": {"curves": {"Leg/scale.x": [[1, 1]]}}})"));
    EXPECT_THROW(legless.Play("A"), FatalError);
}

} // namespace

/*
 * Puts small behaviours on objects, lets frames pass and compares the outcome with values worked
 * out by hand. Step counts frames, 60 to a second, and Wait counts seconds. Where a behaviour acts
 * as soon as it is added, the check follows without a frame between. The fixture's canvas carries
 * the boxes of the tests that need a layout.
 */
#include "support/app_test.hpp"
#include "toolkit/behaviours/destroy_on_disable_behaviour.hpp"
#include "toolkit/behaviours/disable_if_no_sprite.hpp"
#include "toolkit/behaviours/grid_cell_resizer.hpp"
#include "toolkit/behaviours/move_and_fade_ui_behaviour.hpp"
#include "toolkit/behaviours/pointer_down_raycast_trigger.hpp"
#include "toolkit/behaviours/renderer_offset_animation_controller.hpp"
#include "toolkit/behaviours/rotation_behaviour.hpp"
#include "toolkit/behaviours/scale_beat_behaviour.hpp"
#include "toolkit/behaviours/toggle_controller.hpp"
#include "toolkit/behaviours/ui_scale_to_fit.hpp"
#include "toolkit/kit/widgets.hpp"
#include "engine/assets/json_reader.hpp"

namespace {

class BehavioursTest : public AppTest {
protected:
    RectTransform& Box(Vec2 size) { return AddRect(canvas, "box").At(Anchor::Center, {0, 0}, size); }

    GameObject& canvas = Kit::MakeCanvas("canvas", 0).Object();
};

TEST_F(BehavioursTest, AFadingLabelStartsOverWhenShownAgainAndGoesWhenItHasFaded) {
    // A Ref turns false once its object is destroyed, where a plain reference would dangle.
    const Ref<RectTransform> label = Box({10, 10});
    auto& group = label->Add<Engine::CanvasGroup>();
    label->Add<MoveAndFadeUIBehaviour>(*label, group, MoveAndFadeUIBehaviour::Settings{{0, 60}, 0.5f, true});
    // 15 frames are half of the 0.5 second life, hence alpha 0.5. The first frame does not move
    // the label, so 14 frames at 60 units a second make 14.
    Step(15);
    EXPECT_NEAR(label->Y(), 14, 0.01f);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.01f);

    label->Object().SetActive(false);
    label->Object().SetActive(true);
    Step();
    EXPECT_EQ(label->Y(), 0);
    // With the frame before, 29 of the 30 frames of the new life have passed; two more take the
    // label past its end.
    Step(28);
    EXPECT_TRUE(label);
    Step(2);
    EXPECT_FALSE(label);
}

TEST_F(BehavioursTest, ObjectsBeatSpinAndScrollWithTime) {
    GameObject& object = GameObject::Create("object");
    object.SetLocalScale(Vec3(2));
    const Engine::Curve curve({{0, 1}, {0.25f, 3}, {1, 1}});
    object.Add<ScaleBeatBehaviour>(curve, 1);
    object.Add<RotationBehaviour>(Vec3(0, 1, 0));
    auto& renderer = object.Add<Engine::MeshRenderer>(nullptr, Engine::Material::Unlit());
    object.Add<RendererOffsetAnimationController>(Vec2(0, 4));
    // 75 frames are 1.25 seconds. The beat has wrapped round to 0.25 on its curve, where the value
    // is 3, and 3 times the object's own scale of 2 is 6. The offset is 4 * 1.25 = 5.
    Step(75);
    EXPECT_NEAR(object.LocalScale().z, 6, 0.01f);
    EXPECT_NEAR(glm::degrees(glm::angle(object.LocalRotation())), 62, 1.1f);
    EXPECT_NEAR(renderer.GetMaterial().GetVector("_MainTexOffset").y, 5, 0.01f);
}

TEST_F(BehavioursTest, AnObjectWithoutASpriteCanTakeItselfAway) {
    const Ref<GameObject> object = GameObject::Create("object");
    // Has to be there before the sprite checks: the one without a sprite deactivates the object as
    // soon as it is added, and that destroys it.
    object->Add<DestroyOnDisableBehaviour>();
    object->Add<DisableIfNoSprite>(object->Add<Engine::SpriteRenderer>(Kit::Icon("star")));
    EXPECT_TRUE(object);
    object->Add<DisableIfNoSprite>(object->Add<Engine::SpriteRenderer>());
    EXPECT_FALSE(object);
}

TEST_F(BehavioursTest, ASwitchReportsItsFirstSettingAndThenOnlyChanges) {
    // Each state takes x from 0 to an end of its own within a second, so the position tells which
    // state played and whether it finished.
    const auto states = Engine::JsonReader::FromText(R"({"On": {"curves": {"position.x": [[0, 0], [1, 5]]}},
                                                         "Off": {"curves": {"position.x": [[0, 0], [1, -5]]}}})",
                                                     "switch");
    GameObject& object = GameObject::Create("switch");
    auto& toggle = object.Add<ToggleController>(
        object.Add<Engine::Animator>(states.As<Engine::AnimatorController>()), ToggleController::Settings());
    // The first setting, off, stands at the end of its curve at once, without a frame.
    EXPECT_EQ(object.LocalPosition().x, -5);

    std::vector<bool> values;
    toggle.OnValueChanged.Subscribe(toggle, [&](bool on) { values.push_back(on); });
    // The first call is reported although the switch is already off; the second changes nothing
    // and is not.
    toggle.SetValue(false);
    toggle.SetValue(false);
    toggle.Toggle();
    Wait(1.1f);
    EXPECT_THAT(values, testing::ElementsAre(false, true));
    EXPECT_EQ(object.LocalPosition().x, 5);
}

TEST_F(BehavioursTest, AChildIsScaledToItsBoxUnlessItHasNoSize) {
    RectTransform& box = Box({400, 400});
    box.Add<UIScaleToFit>();
    RectTransform& child = AddRect(box, "child").At(Anchor::TopLeft, {30, 30}, {200, 100});
    // Each axis has its own factor, 400 / 200 = 2 and 400 / 100 = 4. The child's offset of {30,
    // 30} goes too, as the corners have to meet.
    Step();
    EXPECT_EQ(child.Object().LocalScale(), Vec3(2, 4, 1));
    EXPECT_LT(glm::distance(child.ScreenArea().min, box.ScreenArea().min), 0.01f);

    // No factor can be worked out from a width of zero, so the child keeps its last scale even
    // though the box has grown.
    child.SetSizeDelta({0, 100});
    box.SetSizeDelta({800, 400});
    Step();
    EXPECT_EQ(child.Object().LocalScale(), Vec3(2, 4, 1));
    EXPECT_TRUE(WasLogged("Child size is zero"));
}

TEST_F(BehavioursTest, GridCellsFollowTheTighterSide) {
    RectTransform& box = Box({1050, 600});
    auto& grid = box.Add<UI::GridLayout>(Vec2(10), Margins::All(10));
    box.Add<UI::GridCellResizer>(grid, UI::GridCellResizer::Settings{2, 4, {2, 1}});
    std::vector<RectTransform*> cells;
    std::generate_n(std::back_inserter(cells), 5, [&] { return &AddRect(box, "cell"); });
    Step();
    // Four columns share 1050 - 2 * 10 - 3 * 10 = 1000, so each is 250 wide and, at 2 to 1, 125
    // high; the height would have allowed 285. The fifth cell opens the second row, 125 + 10 = 135
    // lower.
    EXPECT_EQ(cells[3]->Size(), Vec2(250, 125));
    EXPECT_EQ(cells[4]->AnchoredPosition(), cells[0]->AnchoredPosition() - Vec2(0, 135));

    // Now the height is tighter: (230 - 2 * 10 - 10) / 2 = 100, which makes the cells 200 wide.
    box.SetSizeDelta({1050, 230});
    Step();
    EXPECT_EQ(grid.CellSize(), Vec2(200, 100));
}

} // namespace

/*
 * Checks the toolkit's free functions against values worked out by hand. The plain tests work on
 * numbers, texts, enumerations and matrices without an app; the others start one, because they
 * make objects, draw at random or let tweens run over frames. Much of it pins down edge cases,
 * such as halves, empty input, lines without length and values outside an enumeration, so that a
 * change in them shows.
 */
#include "support/app_test.hpp"
#include "toolkit/extensions/callbacks.hpp"
#include "toolkit/extensions/colliders.hpp"
#include "toolkit/extensions/colors.hpp"
#include "toolkit/extensions/enums.hpp"
#include "toolkit/extensions/graphics.hpp"
#include "toolkit/extensions/input_helper.hpp"
#include "toolkit/extensions/layer_masks.hpp"
#include "toolkit/extensions/matrices.hpp"
#include "toolkit/extensions/numbers.hpp"
#include "toolkit/extensions/rects.hpp"
#include "toolkit/extensions/sequences.hpp"
#include "toolkit/extensions/transforms.hpp"
#include "toolkit/extensions/tweens.hpp"
#include "toolkit/kit/widgets.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/ui/event_system.hpp"

namespace {

using namespace Extensions;
using testing::ElementsAre;
using ExtensionsTest = AppTest;

// Out of order and with gaps, so that stepping by value differs from stepping by place in the
// list.
enum class Size { Large = 9, Small = 1, Medium = 4 };

// The unnamed argument only picks the overload by its type; its value plays no part.
EnumMembers<Size> MembersOf(Size) {
    return {{Size::Large, "Large"}, {Size::Small, "Small"}, {Size::Medium, "Medium"}};
}

TEST(Extensions, SnapsHalvesToTheEvenStep) {
    // A half goes to the even neighbour: 2.5 to 2, but 3.5 to 4.
    EXPECT_EQ(Snap({2.5f, 3.5f, -2.5f}, 1), Vec3(2, 4, -2));
    // 0.74 is 1.48 steps of 0.5 and becomes one step; 0.76 is 1.52 steps and becomes two.
    EXPECT_EQ(Snap({0.3f, 0.74f, 0.76f}, 0.5f), Vec3(0.5f, 0.5f, 1));
}

TEST(Extensions, ProjectsOntoLinesAndSegments) {
    const Vec3 start(1, 0, 0);
    const Vec3 end(3, 0, 0);
    // The endless line takes the point past the end at x = 3, while the segment holds it at the
    // nearer end.
    EXPECT_EQ(GetClosestPointOnInfiniteLine({6, 4, 0}, start, end), Vec3(6, 0, 0));
    EXPECT_EQ(ProjectPointLine({6, 4, 0}, start, end), end);
    EXPECT_EQ(ProjectPointLine({-6, 4, 0}, start, end), start);
    // Measured to the end {3, 0, 0}: legs of 3 and 4 give 5.
    EXPECT_EQ(DistancePointLine({6, 4, 0}, start, end), 5);
    // A line without length has no direction to project on, so its one point is the answer.
    EXPECT_EQ(GetClosestPointOnInfiniteLine({6, 4, 0}, start, start), start);
    EXPECT_EQ(ProjectPointLine({6, 4, 0}, start, start), start);
    // The line is y = 2x + 1, so x = 4 gives 9, and 9 leads back to 4.
    EXPECT_EQ(GetYPositionOnLine({1, 3}, {2, 5}, 4), 9);
    EXPECT_EQ(GetXPositionOnLine({1, 3}, {2, 5}, 9), 4);
}

TEST(Extensions, RefusesWhatIsOutOfRange) {
    EXPECT_THROW(With(Vec3(0), 3, 1), std::out_of_range);
    EXPECT_THROW(With(Color(), -1, 1), std::out_of_range);
    // 2^31 is one more than a signed 32-bit integer can hold.
    EXPECT_THROW(ToInt32(std::int64_t(1) << 31), std::overflow_error);
    EXPECT_THROW(ToRoman(4000), std::out_of_range);
    EXPECT_THROW(ToRoman(-1), std::out_of_range);
    EXPECT_THROW(RemoveLast(""), std::out_of_range);
    // Starts as true to show that a failed parse sets it to false.
    bool value = true;
    EXPECT_FALSE(TryParse(2, value));
    EXPECT_FALSE(value);
    EXPECT_FALSE(HasIndex(std::vector{1}, -1));
    EXPECT_FALSE(HasIndex(std::vector{1}, 1));
}

TEST(Extensions, WritesAndCutsTexts) {
    // Zero has no Roman numeral and gives an empty text. Colour channels are clamped, so 2 becomes
    // FF and -1 becomes 00, while 0.5 * 255 = 127.5 is rounded up to 80 in hexadecimal. Cuts count
    // characters and not bytes, so a letter with a tilde or an emoji goes or stays whole, and a
    // cut longer than the text returns all of it.
    const std::pair<std::string, std::string> cases[] = {
        {ToRoman(1994), "MCMXCIV"},
        {ToRoman(0), ""},
        {ToDottedString(1234567, "en-US"), "1,234,567"},
        {ToDottedString(-123456, "en-GB"), "-123.456"},
        {AddColor("hi", {2, 0.5f, -1, 1}), "<color=#FF8000FF>hi</color>"},
        {RemoveSpaces(" a\t\nb\u3000c "), "abc"},
        {RemoveFirst("ñandú"), "andú"},
        {RemoveLast("ñandú"), "ñand"},
        {Left("abc", 5), "abc"},
        {Right("abc", 5), "abc"},
        {Right("a🧽b", 2), "🧽b"},
        {ReplaceUntilChar("old::name", "::", "new"), "new:name"},
        {ReplaceUntilChar(":name", ":", "new"), ":name"},
        {Format("{1} {0}", 1, "a"), "a 1"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
    // The e with a combining accent is found, though the list holds only the bare e and the
    // composed letter, so bytes alone do not decide. Case does.
    EXPECT_TRUE(In("e\u0301", {"e", "\u00e9"}));
    EXPECT_FALSE(In("a", {"A", "b"}));
}

TEST(Extensions, StepsThroughAnEnumerationByValue) {
    // By value the order is Small 1, Medium 4, Large 9, and both ends stay put. The 5, which is no
    // member, goes on to Small but stays 5 on the way back.
    EXPECT_EQ(Next(Size::Small), Size::Medium);
    EXPECT_EQ(Next(Size::Large), Size::Large);
    EXPECT_EQ(Next(Size(5)), Size::Small);
    EXPECT_EQ(Previous(Size::Large), Size::Medium);
    EXPECT_EQ(Previous(Size::Small), Size::Small);
    EXPECT_EQ(Previous(Size(5)), Size(5));
    EXPECT_EQ(ToEnum<Size>("mEDIUM"), Size::Medium);
    EXPECT_THROW(ToEnum<Size>("Huge"), std::invalid_argument);
    EXPECT_THROW(Next(3), std::invalid_argument);
}

TEST(Extensions, SearchesSequencesAndMatrices) {
    // Of equal minima the first wins, and an empty sequence has the index -1.
    EXPECT_EQ(MinBy(std::vector{3, 1, 1}, std::identity()).index, 1);
    EXPECT_EQ(MinBy(std::vector<int>(), std::identity()).index, -1);

    const Matrix<int> matrix{{1, 7, 3}, {4, 5, 6}, {7, 8, 9}};
    // 7 stands at {0, 1} and at {2, 0}, row first, and the later place is the answer.
    EXPECT_EQ(GetIndexes(matrix, 7), (Cell{2, 0}));
    // The value itself belongs to its neighbourhood.
    EXPECT_THAT(GetNeighbours(matrix, 9, 1), ElementsAre(5, 6, 8, 9));
    // 0 is not in the matrix and behaves as if it stood at {-1, -1}, where only the 1 at {0, 0} is
    // within reach.
    EXPECT_THAT(GetNeighbours(matrix, 0, 1), ElementsAre(1));
}

TEST(Extensions, CountsLayersByBit) {
    // Layer numbers wrap at 32, so 34 means bit 2.
    EXPECT_TRUE(Contains({0b100}, 34));
    EXPECT_FALSE(Contains(Engine::AllLayers, 31));
    // The highest bit names the layer, and an empty mask gives 31.
    EXPECT_EQ(ToLayer({0b110}), 2);
    EXPECT_EQ(ToLayer({}), 31);
}

TEST(Extensions, ACallbackMayDropItself) {
    std::function<void(int)> callback;
    std::vector<int> seen;
    // The lambda reads its own capture after emptying the callback, which works only if SafeInvoke
    // keeps the function alive during the call.
    callback = [&, kept = std::vector{1}](int value) {
        callback = {};
        seen = {kept.front(), value};
    };
    SafeInvoke(callback, 2);
    // The callback is empty by now, so nothing happens and 3 is never seen.
    SafeInvoke(callback, 3);
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(ExtensionsTest, DrawsFromTheWholeRange) {
    GameObject& box = GameObject::Create("box");
    box.SetPosition({10, 0, 0});
    auto& collider = box.Add<Engine::BoxCollider>(Vec3(0), Vec3(2, 4, 0));
    const std::set<int> numbers{1, 2, 3};
    std::set<int> drawn;
    // With three numbers, 50 draws miss one of them about five times in a thousand million runs.
    for (int i = 0; i < 50; ++i) {
        drawn.insert(GetRandom(numbers));
        const Vec3 point = GetRandomPointInBounds(collider);
        // Clamping leaves a point unchanged only if it lies within the box.
        EXPECT_EQ(point, glm::clamp(point, {9, -2, 0}, {11, 2, 0}));
    }
    EXPECT_EQ(drawn, numbers);
    EXPECT_ANY_THROW(GetRandom(std::vector<int>()));
}

TEST_F(ExtensionsTest, WorksOnHierarchies) {
    GameObject& parent = GameObject::Create("parent");
    parent.SetPosition({1, 2, 3});
    RectTransform& hidden = AddRect(parent, "hidden");
    hidden.Object().SetTag("mark");
    hidden.Object().SetActive(false);
    AddRect(parent, "plain");
    // The single search finds the inactive child; the false in the next one leaves inactive
    // objects out.
    EXPECT_EQ(GetComponentInChildrenWithTag<RectTransform>(parent, "mark"), &hidden);
    EXPECT_TRUE(GetComponentsInChildrenWithTag<RectTransform>(parent, "mark", false).empty());

    // The reset is to the world's origin, so under a parent at {1, 2, 3} the local position is the
    // negative of that.
    Reset(hidden.Object(), true);
    EXPECT_EQ(hidden.Object().LocalPosition(), Vec3(-1, -2, -3));
    SetOffsetMinY(hidden, 10);
    SetOffsetMaxX(hidden, -20);
    EXPECT_EQ(hidden.OffsetMin(), Vec2(0, 10));
    EXPECT_EQ(hidden.OffsetMax(), Vec2(-20, 0));

    DestroyChilds(parent);
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(ExtensionsTest, FollowsAPathAtItsSpeed) {
    GameObject& walker = GameObject::Create("walker");
    const Engine::Tween walk =
        DOPathWithSpeed(walker, {{0, 0, 0}, {1, 0, 0}, {1, 0, 3}}, 2).With(Ease::Linear);
    bool hasWaited = false;
    // The tween and the flag are parameters because a coroutine keeps those in its own frame,
    // while captures would go with the temporary lambda.
    StartRoutine(walker, [](Engine::Tween tween, bool& done) -> Routine {
        co_await WaitFor(tween);
        done = true;
    }(walk, hasWaited));

    // The path is 1 + 3 = 4 units long and takes 2 seconds. After one second the walker is 2 units
    // along, one past the corner.
    Wait(1);
    EXPECT_LT(glm::distance(walker.Position(), Vec3(1, 0, 1)), 0.05f);
    // The kill jumps to the end of the path, yet the routine still waits out the full 2 seconds:
    // not done at 1.9, done at 2.1.
    SafeKill(walk, true);
    EXPECT_EQ(walker.Position(), Vec3(1, 0, 3));
    Wait(0.9f);
    EXPECT_FALSE(hasWaited);
    Wait(0.2f);
    EXPECT_TRUE(hasWaited);
}

TEST_F(ExtensionsTest, CountsUpToTheExactNumber) {
    auto& text = AddRect(GameObject::Create("screen"), "score").Add<Engine::Text>();
    // The nearest float to 123456789 is 123456792, so counting in floats alone would end on the
    // wrong number.
    DONumberIncrease(text, 0, 123456789, 0.5f);
    Wait(0.6f);
    EXPECT_EQ(text.GetText(), ToDottedString(123456789));
}

TEST_F(ExtensionsTest, OnlyWhatCatchesTouchesCountsAsUi) {
    GameObject& canvas = Kit::MakeCanvas("canvas", 0).Object();
    Kit::MakeCard(AddRect(canvas, "decoration"));
    AddRect(canvas, "bar").AcrossBottom(0, 200).Add<Engine::TouchArea>();
    const auto isOverUi = [this](Vec2 pixel) {
        Engine::Input::Post({Engine::PointerEvent::Kind::Move, pixel});
        // The posted move is taken up by the frame, so the question has to come after it.
        Step();
        return InputHelper::IsPointerOverUIElement();
    };
    EXPECT_FALSE(isOverUi({270, 50})) << "without an event system";
    canvas.Add<Engine::EventSystem>();
    EXPECT_TRUE(isOverUi({270, 50}));
    EXPECT_FALSE(isOverUi({270, 500}));
}

} // namespace

/*
 * Takes a popup through being shown, awaited, answered and shown again. The fixture builds one
 * popup on a bare canvas, and NoteAnswer is a routine that waits for a close and then records its
 * reason. Time moves on with Step and Wait, so the tests can tell what happens at once from what
 * needs a frame.
 */
#include "support/ui_test.hpp"
#include "framework/ui/question_popup.hpp"
#include "toolkit/kit/widgets.hpp"
#include "engine/core/time.hpp"

namespace {

using namespace ExQiv::UI::Popups;
using testing::ElementsAre;

class QuestionPopupTest : public UiTest {
protected:
    QuestionPopup& popup = MakeQuestionPopup(Kit::MakeCanvas("canvas", 0).Object());
    std::vector<std::string> answers;
};

Routine NoteAnswer(QuestionPopup& popup, std::vector<std::string>& answers) {
    co_await popup.WaitForClosed();
    answers.push_back(popup.CloseReason());
}

TEST_F(QuestionPopupTest, AwaitersEndWithTheNextCloseEvenIfItOpensAgainAtOnce) {
    // The callback shows the popup again from inside Accept, so it is open once more by the next
    // step. Both routines must still end, with the reason of the close in between.
    popup.Show("again", "Again?", "test", [this](const std::string&) { popup.Show("second"); });
    StartRoutine(popup, NoteAnswer(popup, answers));
    StartRoutine(popup, NoteAnswer(popup, answers));
    Step(5);
    EXPECT_TRUE(answers.empty());
    popup.Accept();
    Step();
    EXPECT_THAT(answers, ElementsAre("accept", "accept"));

    popup.Decline();
    // The popup is closed by now, so the routine runs to its end inside StartRoutine without a
    // step.
    StartRoutine(popup, NoteAnswer(popup, answers));
    EXPECT_EQ(answers.back(), "decline");
}

TEST_F(QuestionPopupTest, ARefusedCallChangesNothing) {
    popup.Show("first", "First?", "test");
    EXPECT_THAT([this] { popup.Show("second", "Second?", "test"); },
                testing::ThrowsMessage<std::logic_error>("Popup first already showed."));
    popup.Close();
    EXPECT_THAT([this] { popup.Accept(); },
                testing::ThrowsMessage<std::logic_error>("Popup first already closed."));
    EXPECT_EQ(popup.CloseReason(), "close");
}

TEST_F(QuestionPopupTest, SpringsOpenWhileTheGameStandsStill) {
    const GameObject& frame = *popup.Object().Children().back();
    // Game time stands still at a scale of 0, so the frame has to grow on unscaled time.
    Engine::Time::SetScale(0);
    popup.Show("quit", "Quit?", "test");
    EXPECT_LT(frame.LocalScale().x, 1);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(frame.LocalScale().x, 1);
}

TEST_F(QuestionPopupTest, BreaksTheQuestionBetweenWords) {
    RectTransform& panel = AddRect(popup.Object(), "panel");
    auto& text = Kit::MakeText(panel, "");
    // The width fits six letters and three spaces, which is just what the second line expected
    // below holds, double space included.
    panel.At(Anchor::Center, {0, 0}, {text.PreferredWidth(" oo oo oo") + 2, 500});
    auto& narrow = panel.Add<QuestionPopup>(panel, text);

    narrow.SetIdAndQuestion("id", "  oo oo\too oo  oo oo ");
    EXPECT_EQ(text.GetText(), "oo oo oo\noo  oo oo");
    narrow.SetIdAndQuestion("id", "oooooooooooooo oo");
    EXPECT_EQ(text.GetText(), "oooooooooooooo\noo");
}

} // namespace

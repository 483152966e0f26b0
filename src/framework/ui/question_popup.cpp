/*
 * Builds a yes-or-no dialog and puts a question into it. The factory makes the frame, the text and
 * the buttons, and ties each button to the popup. Showing stores the id and the wrapped question
 * first, then leaves the rest to the inherited `Show`.
 */
#include "framework/ui/question_popup.hpp"

#include "toolkit/extensions/strings.hpp"
#include "toolkit/kit/dialog.hpp"

namespace ExQiv::UI::Popups {
namespace {

// Fills each line greedily. With a width of 100, words of 40 and spaces of 5, `used` goes 45, 90,
// 135: the third word starts a new line and `used` restarts at 40. A word wider than the panel
// still gets a line of its own, uncut.
std::string Wrap(const std::string& question, const Engine::Text& text, float width) {
    std::string wrapped;
    float used = 0;
    for (const std::string& word : Extensions::SplitAtSpaces(Extensions::Trim(question))) {
        used += text.PreferredWidth(" " + word);
        if (used <= width) {
            wrapped += " " + word;
        } else {
            wrapped += "\n" + word;
            used = text.PreferredWidth(word);
        }
    }
    // Drops the space that was put before the first word.
    return Extensions::Trim(wrapped);
}

} // namespace

QuestionPopup::QuestionPopup(RectTransform& panel, Engine::Text& questionText)
    : _panel(panel), _questionText(questionText) {}

QuestionPopup& QuestionPopup::Show(std::string id, const std::string& question, std::string showReason,
                                   Completion onCompleted) {
    // First, so that a refused question does not take the place of the one on screen.
    ThrowIfShown();
    return SetIdAndQuestion(std::move(id), question).Show(std::move(showReason), std::move(onCompleted));
}

QuestionPopup& QuestionPopup::SetIdAndQuestion(std::string id, const std::string& question) {
    _id = std::move(id);
    // The width is read now, so a panel resized later keeps the old line breaks.
    _questionText->SetText(Wrap(question, *_questionText, _panel->Width()));
    return *this;
}

QuestionPopup& MakeQuestionPopup(GameObject& parent) {
    GameObject& root = AddRect(parent, "question_popup");
    root.SetActive(false);
    const Kit::PopupFrame frame =
        Kit::MakeDialog(root, {.titleTerm = "question_title", .contentSize = {760, 500}});

    RectTransform& panel = AddRect(frame.content, "question").AcrossTop(0, 310);
    Engine::TextStyle style = Kit::BodyText();
    // `Wrap` has already placed the line breaks, and a second wrapping could add more.
    style.wraps = false;
    auto& popup = root.Add<QuestionPopup>(panel, Kit::MakeText(panel, "", style));

    Kit::MakePairedButton(frame.content, "decline", Anchor::BottomLeft, "question_no", Kit::Palette().sand)
        .Clicked.Subscribe(popup, &QuestionPopup::Decline);
    Kit::MakePairedButton(frame.content, "accept", Anchor::BottomRight, "question_yes", Kit::Palette().leaf)
        .Clicked.Subscribe(popup, &QuestionPopup::Accept);
    frame.close->Clicked.Subscribe(popup, [&popup] { popup.Close(); });
    return popup;
}

} // namespace ExQiv::UI::Popups

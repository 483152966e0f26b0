#pragma once

#include "framework/ui/popup.hpp"

namespace Engine {
class Text;
}

namespace ExQiv::UI::Popups {

/// Asks the player for a yes or a no.
class QuestionPopup final : public PopupOf<QuestionPopup> {
public:
    /// The question is broken into lines as wide as `panel`.
    QuestionPopup(Engine::RectTransform& panel, Engine::Text& questionText);

    std::string Id() const override { return _id; }

    using PopupOf::Show;
    QuestionPopup& Show(std::string id, const std::string& question, std::string showReason,
                        Completion onCompleted = {});

    QuestionPopup& SetIdAndQuestion(std::string id, const std::string& question);

private:
    Ref<Engine::RectTransform> _panel;
    Ref<Engine::Text> _questionText;
    std::string _id;
};

/// The popup as a new, inactive child of `parent`. It dims the whole screen, also outside a safe area.
QuestionPopup& MakeQuestionPopup(GameObject& parent);

} // namespace ExQiv::UI::Popups

#pragma once

#include "toolkit/kit/popup_frame.hpp"

namespace UI {

struct HelpDialogOptions {
    std::string name;
    std::string titleTerm;
    /// An asset path.
    std::string picture;
    std::string textTerm;
    std::string acceptTerm;
    /// An offer can be closed, and its button can show a video's icon. A notice has only its answer.
    bool isOffer = true;
};

/// The dialog of hints and skips: a picture on rays, a sentence and a button.
struct HelpDialog {
    /// Inactive at first.
    GameObject& root;
    /// On the picture's corner, and empty at first.
    Engine::Text& amount;
    Engine::LocalizedText& text;
    Kit::TextButton accept;
    /// Null in a notice.
    Engine::Button* close;
};

/// On a canvas of its own.
HelpDialog MakeHelpDialog(const HelpDialogOptions& options);

} // namespace UI

/*
 * Builds two dialogs, each on a canvas of its own, and passes the player's decision to a callback.
 * The buttons that end a dialog go through CloseOn, which reports first and destroys the dialog
 * afterwards. Handlers are subscribed with the dialog's root as their owner, and hold copies of
 * what they need because the function that built them has returned by then.
 */
#include "services/local/consent/consent_dialogs.hpp"

#include "toolkit/kit/dialog.hpp"
#include "services/browser/browser.hpp"
#include "services/browser/links.hpp"
#include "services/services.hpp"

namespace Services::Local {
namespace {

using Kit::Palette;

GameObject& MakeRoot(std::string name) {
    return Kit::MakeCanvas(std::move(name), Kit::SortOrder::Consent).Object();
}

// The answer runs while the dialog still exists, and only then is the root destroyed.
void CloseOn(Engine::Button& button, GameObject& root, Action answer) {
    button.Clicked.Subscribe(root, [&root, answer = std::move(answer)] {
        answer();
        root.Destroy();
    });
}

} // namespace

// An empty `current` means that the player has not answered yet. There is no close button, so the
// dialog asks for a yes or a no.
void ShowConsentDialog(std::optional<bool> current, std::function<void(bool)> onAnswered) {
    GameObject& root = MakeRoot("consent_dialog");
    RectTransform& content =
        Kit::MakeDialog(root, {.titleTerm = current ? "consent_title" : "consent_welcome",
                               .contentSize = {800, 1000},
                               .hasCloseButton = false})
            .content;
    AddRect(content, "picture")
        .AcrossTop(0, 290)
        .Add<Engine::Image>(Engine::Sprite::Load("art/dialogs/privacy.svg"));
    Kit::MakeLabel(AddRect(content, "question").AcrossTop(310, 260), "consent_question");
    // The optional is tested before it is read, as reading an empty one is undefined. A `current`
    // of false gives "consent_now_refused", an empty one "consent_note".
    const char* note = !current ? "consent_note" : *current ? "consent_now_given" : "consent_now_refused";
    Kit::MakeLabel(AddRect(content, "note").AcrossTop(585, 100), note, Kit::SmallText(Palette().muted));

    // Does not go through CloseOn, so the dialog is still there after the policy has been opened.
    Kit::MakeLink(AddRect(content, "privacy_policy").AcrossBottom(170, 130, 205), "settings_privacy_policy")
        .Clicked.Subscribe(root, [] { Get<IBrowser>().Open(Links::PrivacyPolicy()); });
    CloseOn(Kit::MakePairedButton(content, "close", Anchor::BottomLeft, "consent_decline", Palette().sand),
            root, [onAnswered] { onAnswered(false); });
    CloseOn(Kit::MakePairedButton(content, "accept", Anchor::BottomRight, "consent_accept", Palette().leaf),
            root, [onAnswered] { onAnswered(true); });
}

void ShowChoicesDialog(const std::vector<ConsentPurpose>& purposes,
                       std::function<void(const std::vector<ConsentPurpose>&)> onClosed) {
    constexpr float textHeight = 200;
    constexpr float footerHeight = 180;
    // Grows with the list: three purposes take 200 + 180 = 380 and three row pitches.
    const float height = textHeight + float(purposes.size()) * Kit::RowPitch + footerHeight;
    GameObject& root = MakeRoot("consent_choices");
    const Kit::PopupFrame frame =
        Kit::MakeDialog(root, {.titleTerm = "consent_choices_title", .contentSize = {800, height}});
    Kit::MakeLabel(AddRect(frame.content, "text").AcrossTop(0, textHeight - 30), "consent_choices_text");

    // Shared by the switches and the save button, which outlive this call. Each switch holds a
    // reference to its element, so the vector must not grow or shrink once the rows are made.
    const auto choices = std::make_shared<std::vector<ConsentPurpose>>(purposes);
    float top = textHeight;
    for (ConsentPurpose& purpose : *choices) {
        Engine::Toggle& toggle =
            Kit::MakeSwitchRow(AddRect(frame.content, purpose.id).AcrossTop(top, Kit::RowHeight),
                               purpose.term, purpose.isAllowed);
        toggle.ValueChanged.Subscribe(root, [choices, &purpose](bool isOn) { purpose.isAllowed = isOn; });
        top += Kit::RowPitch;
    }
    CloseOn(Kit::MakeAcceptButton(frame.content, "consent_choices_save"), root,
            [onClosed, choices] { onClosed(*choices); });
    // Closing hands back the list as it came in. A purpose that was allowed and has been switched
    // off is still reported as allowed, as only the save button passes on the changes.
    CloseOn(*frame.close, root, [onClosed, purposes] { onClosed(purposes); });
}

} // namespace Services::Local

/*
 * Builds the rating dialog and runs it. Showing it puts a hint where the rate button goes, and a
 * tapped star swaps the two, so the button can be pressed only once a star is selected. Both
 * buttons end the dialog by deactivating its object, and the closed flag tells a waiting caller
 * which of them it was.
 */
#include "framework/rating/custom_ui.hpp"

#include "framework/rating/stars.hpp"
#include "toolkit/kit/dialog.hpp"

namespace ExQiv::Rating {

CustomUI::CustomUI(Stars& stars, GameObject& leaveRateText, GameObject& rateButton,
                   UI::Areas::SafeAreaBannerTracker& tracker)
    : _stars(stars), _leaveRateText(leaveRateText), _rateButton(rateButton), _tracker(tracker) {}

void CustomUI::Awake() {
    _stars->StarSelected.Subscribe(*this, [this](const Ref<Star>&) { OfferRateButton(true); });
}

void CustomUI::Show() {
    OfferRateButton(false);
    // The flag outlives the dialog's closing, so without this reset an earlier dismissal would
    // make the next rating read as closed too.
    _isClosedByUser = false;
    Object().SetActive(true);
}

// Needs a selected star. The selection survives the closing of the dialog and is cleared when the
// stars are next enabled, so read it before another `Show`.
int CustomUI::SelectedStars() const {
    return _stars->SelectedStar()->Number();
}

void CustomUI::OnCloseButtonClicked() {
    _isClosedByUser = true;
    Object().SetActive(false);
}

void CustomUI::OnRateButtonClicked() {
    // The flag stays false from `Show`, which marks this as a rating.
    Object().SetActive(false);
}

void CustomUI::OfferRateButton(bool isOffered) {
    _leaveRateText->SetActive(!isOffered);
    _rateButton->SetActive(isOffered);
}

CustomUI& MakeCustomUI(GameObject& parent) {
    // Above the dialog, since the tracker must stay active to notice the banner.
    auto& tracker = UI::Areas::MakeSafeContent(parent, false);
    GameObject& root = AddRect(tracker.Object(), "rating_dialog");
    root.SetActive(false);
    const Kit::PopupFrame frame =
        Kit::MakeDialog(root, {.titleTerm = "rating_title", .contentSize = {800, 830}});
    GameObject& content = frame.content;
    AddRect(content, "picture")
        .AcrossTop(0, 290)
        .Add<Engine::Image>(Engine::Sprite::Load("art/dialogs/rating.svg"));
    Kit::MakeLabel(AddRect(content, "text").AcrossTop(310, 140), "rating_text");
    Stars& stars = MakeStars(AddRect(content, "stars").AcrossTop(475, 160));

    RectTransform& leaveRateText = AddRect(content, "leave_rate").AcrossBottom(0, Kit::Sizes().textButton.y);
    Kit::MakeLabel(leaveRateText, "rating_tap_a_star", Kit::BodyText(Kit::Palette().muted));
    Engine::Button& rate = Kit::MakeAcceptButton(content, "rating_rate");

    auto& dialog = root.Add<CustomUI>(stars, leaveRateText, rate.Object(), tracker);
    rate.Clicked.Subscribe(dialog, &CustomUI::OnRateButtonClicked);
    frame.close->Clicked.Subscribe(dialog, &CustomUI::OnCloseButtonClicked);
    return dialog;
}

} // namespace ExQiv::Rating

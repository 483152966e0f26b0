/*
 * Builds a popup window from a set of options: the frame first, then a picture on rays, a sentence
 * and the answer button inside it. `MakeHelpDialog` hands back references to the parts, so that
 * the owner can fill in the amount, listen to the buttons and show the window by activating its
 * root.
 */
#include "game/screens/help_dialog.hpp"

#include "framework/ui/window_root.hpp"
#include "toolkit/animations/ui_loop_animation.hpp"
#include "toolkit/kit/dialog.hpp"

namespace UI {
namespace {

constexpr Vec2 ContentSize{740, 820};
constexpr float RaysSize = 440;
constexpr float PictureSize = 300;
constexpr Vec2 ButtonSize{620, 150};
/// Room for the icon on both sides, so that the label is centred with it and without.
constexpr Margins AroundLabel{132, 18, 132, 18};

RectTransform& MakePicture(GameObject& content, const std::string& asset) {
    // The position is that of the centre: 440 / 2 = 220 below the top puts the upper edge of the
    // rays on the content's edge.
    RectTransform& rays = AddRect(content, "rays").At(Anchor::Top, {0, -RaysSize / 2}, Vec2(RaysSize));
    rays.Add<Engine::Image>(Engine::Sprite::Load("art/help/rays.svg"));
    RectTransform& picture = AddRect(rays, "picture").At(Anchor::Center, {0, 0}, Vec2(PictureSize));
    picture.Add<Engine::Image>(Engine::Sprite::Load(asset, {.width = int(PictureSize)}));
    picture.Add<LumoGames::UI::UiLoopAnimation>();
    // The rays are returned, not the picture, so that the amount becomes a sibling of the looping
    // picture and not its child.
    return rays;
}

Kit::TextButton MakeAnswer(GameObject& content, const HelpDialogOptions& options) {
    RectTransform& rect = AddRect(content, "accept").At(Anchor::Bottom, {0, ButtonSize.y / 2}, ButtonSize);
    if (!options.isOffer) {
        return Kit::MakeTextButton(rect, options.acceptTerm);
    }
    const Kit::TextButton button = Kit::MakeTextButton(rect, options.acceptTerm, Kit::Palette().sky, "video");
    // The margins leave the label 620 - 2 * 132 = 356 in width.
    button.label.Rect().Stretch(AroundLabel);
    return button;
}

} // namespace

HelpDialog MakeHelpDialog(const HelpDialogOptions& options) {
    GameObject& root = ExQiv::UI::MakeWindowRoot(options.name, Kit::SortOrder::Popups);
    // Switched off before the parts are added, so that nothing shows until the owner activates it.
    root.SetActive(false);
    const Kit::PopupFrame frame = Kit::MakeDialog(
        root,
        {.titleTerm = options.titleTerm, .contentSize = ContentSize, .hasCloseButton = options.isOffer});

    RectTransform& picture = MakePicture(frame.content, options.picture);
    return {
        .root = root,
        .amount = Kit::MakeText(AddRect(picture, "amount").At(Anchor::Center, {180, -115}, {240, 150}), "",
                                {.size = 120,
                                 .color = Kit::Palette().plum,
                                 .wraps = false,
                                 .outlineWidth = 10,
                                 .outlineColor = Kit::Palette().cream}),
        .text =
            Kit::MakeLabel(AddRect(frame.content, "text").AcrossTop(RaysSize + 10, 170), options.textTerm),
        .accept = MakeAnswer(frame.content, options),
        .close = frame.close,
    };
}

} // namespace UI

/*
 * Builds the card that popups are made on, with a title plate, a content area and, if wanted, a
 * close button. The caller states the size of the content, and the frame is sized around it.
 */
#include "toolkit/kit/popup_frame.hpp"

namespace Kit {
namespace {

constexpr Margins AroundContent{.left = 60, .bottom = 68, .right = 60, .top = 116};
constexpr float PlateHeight = 144;
/// Keeps the title plate clear of the close button.
constexpr float PlateMargin = 124;

} // namespace

Engine::Button& MakeCloseButton(RectTransform& frame) {
    RectTransform& rect = AddRect(frame, "close").At(Anchor::TopRight, {-34, -14}, Vec2(130));
    return MakeIconButton(rect, "close", Engine::Colors::White, Palette().coral).button;
}

PopupFrame MakePopupFrame(GameObject& parent, const PopupOptions& options) {
    // The margins add 120 across and 184 down, so the default content of 760 x 600 gives a frame
    // of 880 x 784. Stretching the content by the same margins gives back the size asked for.
    const Vec2 margins(AroundContent.left + AroundContent.right, AroundContent.bottom + AroundContent.top);
    RectTransform& frame = AddRect(parent, "frame").At(Anchor::Center, {0, 0}, options.contentSize + margins);
    Engine::Image& card = MakeCard(frame);
    card.Style().radius *= 1.4f;
    card.Style().lip *= 1.5f;
    card.SetRaycastTarget(true);

    RectTransform& content = AddRect(frame, "content").Stretch(AroundContent);
    Engine::Image& plate = MakeGlossyCard(
        AddRect(frame, "title_plate").AcrossTop(-PlateHeight / 2 + 10, PlateHeight, PlateMargin),
        options.color);
    // This Stretch takes the place of the one AddFace made, so the lip has to be counted in again
    // at the bottom.
    Engine::LocalizedText& title = MakeLabel(AddFace(plate.Object()).Stretch({32, Sizes().lip + 14, 32, 14}),
                                             options.titleTerm, TitleText(ReadableOn(options.color)));
    return {frame, card, plate, title, options.hasCloseButton ? &MakeCloseButton(frame) : nullptr, content};
}

} // namespace Kit

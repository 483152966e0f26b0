/*
 * Assembles dialogs and the rows and buttons that go in them out of the smaller builders. A dialog
 * is a dimmer with a popup frame after it; answers are then anchored to the bottom of the frame's
 * content. Rows share one dressing step, which reserves room on the right for whatever the row
 * ends with.
 */
#include "toolkit/kit/dialog.hpp"

#include "toolkit/kit/pop_in_animation.hpp"

namespace Kit {
namespace {

// Used at both ends of a row: left of the glyph and right of the end piece.
constexpr float RowMargin = 32;

/// The well, the glyph and the term, leaving `endWidth` free on the right.
void DressRow(RectTransform& row, std::string term, const std::string& icon, float endWidth) {
    constexpr float iconSize = 84;
    MakeWell(row);
    // Without a glyph the term starts at 40.
    float left = RowMargin + 8;
    if (!icon.empty()) {
        MakeIcon(AddRect(row, "icon").At(Anchor::Left, {RowMargin + iconSize / 2, 0}, Vec2(iconSize)), icon,
                 Palette().plum);
        // With a glyph the term starts at 40 + 84 + 20 = 144, which is 28 past the glyph's right
        // edge at 116.
        left += iconSize + 20;
    }
    // The right inset leaves 16 between term and end piece: a switch 190 wide takes 32 to 222 from
    // the right edge, and the label stops at 238.
    MakeLabel(AddRect(row, "label").Stretch({left, 12, endWidth + 1.5f * RowMargin, 12}), std::move(term),
              BodyText(Palette().ink, Anchor::Left));
}

RectTransform& AddRowEnd(RectTransform& row, std::string name, Vec2 size) {
    // The position is that of the centre, so half the width is added to the margin: -32 - 95 =
    // -127 for a switch.
    return AddRect(row, std::move(name)).At(Anchor::Right, {-RowMargin - size.x / 2, 0}, size);
}

} // namespace

Engine::Image& MakeScreenDimmer(GameObject& parent) {
    Engine::Image& dimmer = MakeDimmer(parent);
    // Negative margins push each side outwards, here by the height of the reference screen.
    dimmer.Rect().Stretch(Margins::All(-Engine::ReferenceScreen.y));
    return dimmer;
}

PopupFrame MakeDialog(GameObject& root, const PopupOptions& options) {
    // The dimmer must come before the frame, or it would cover it.
    MakeScreenDimmer(root);
    const PopupFrame frame = MakePopupFrame(root, options);
    // Only the frame springs; the dimmer keeps its size, so no edge of it shows.
    frame.frame.Add<PopInAnimation>(0.8f);
    return frame;
}

Engine::Button& MakeAcceptButton(GameObject& content, std::string term) {
    RectTransform& rect =
        AddRect(content, "accept").At(Anchor::Bottom, {0, Sizes().textButton.y / 2}, Sizes().textButton);
    return MakeTextButton(rect, std::move(term)).button;
}

Engine::Button& MakePairedButton(GameObject& content, std::string name, Vec2 corner, std::string term,
                                 Color color) {
    constexpr float gap = 32;
    RectTransform& rect =
        AddRect(content, std::move(name)).SetAnchors({corner.x / 2, 0}, {corner.x / 2 + 0.5f, 0});
    // With corner.x = 0 the button spans the left half and stops 16 short of the middle; with 1 it
    // starts 16 past the middle and runs to the right edge. Together that makes the gap of 32.
    rect.SetOffsets({corner.x * gap / 2, 0}, {(corner.x - 1) * gap / 2, Sizes().textButton.y});
    return MakeTextButton(rect, std::move(term), color).button;
}

Engine::Toggle& MakeSwitchRow(RectTransform& rect, std::string term, bool isOn, const std::string& icon) {
    DressRow(rect, std::move(term), icon, SwitchSize.x);
    // The toggle sits on the whole row; only its track and knob are drawn in the end piece.
    return MakeSwitch(rect, isOn, AddRowEnd(rect, "switch", SwitchSize));
}

Engine::Button& MakeButtonRow(RectTransform& rect, std::string term, const std::string& icon) {
    constexpr float arrowSize = 60;
    DressRow(rect, std::move(term), icon, arrowSize);
    MakeIcon(AddRowEnd(rect, "arrow", Vec2(arrowSize)), "arrow_right", Palette().muted);
    return MakePressable(rect);
}

Engine::Button& MakeLink(RectTransform& rect, std::string term) {
    // The outline is inset by 9 above and below, so the area that takes the press is 18 taller
    // than it looks.
    AddRect(rect, "outline")
        .Stretch({0, 9, 0, 9})
        .Add<Engine::Image>(Palette().cream, Engine::ImageStyle{.radius = Engine::FullyRound,
                                                                .borderWidth = 5,
                                                                .borderColor = Palette().sand});
    Engine::TextStyle style = BodyText(Palette().plum);
    style.size = (Sizes().bodyText + Sizes().smallText) / 2;
    MakeLabel(AddRect(rect, "label").Stretch(Margins::All(26)), std::move(term), style);
    return MakePressable(rect);
}

} // namespace Kit

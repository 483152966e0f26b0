#include "toolkit/kit/dialog.hpp"

#include "toolkit/kit/pop_in_animation.hpp"

namespace Kit {

PopupFrame MakeDialog(GameObject& root, const PopupOptions& options) {
    MakeDimmer(root).Rect().Stretch(Margins::All(-Engine::ReferenceScreen.y));
    const PopupFrame frame = MakePopupFrame(root, options);
    frame.frame.Add<PopInAnimation>(0.8f);
    return frame;
}

Engine::Button& MakeAcceptButton(GameObject& content, std::string term) {
    RectTransform& rect =
        AddRect(content, "accept").At(Anchor::Bottom, {0, Sizes().textButton.y / 2}, Sizes().textButton);
    return MakeTextButton(rect, std::move(term)).button;
}

Engine::Toggle& MakeSwitchRow(RectTransform& rect, std::string term, bool isOn, const std::string& icon) {
    constexpr float margin = 36;
    constexpr float iconSize = 84;
    MakeWell(rect);
    if (!icon.empty()) {
        MakeIcon(AddRect(rect, "icon").At(Anchor::Left, {margin + iconSize / 2, 0}, Vec2(iconSize)), icon,
                 Palette().plum);
    }
    const float left = icon.empty() ? margin : margin + iconSize + 28;
    MakeLabel(AddRect(rect, "label").Stretch({left, 12, SwitchSize.x + 1.5f * margin, 12}), std::move(term),
              BodyText(Palette().ink, Anchor::Left));
    Engine::Toggle& toggle = MakeSwitch(rect, isOn);
    RectTransform& track = rect.Object().Children().back()->Get<RectTransform>();
    track.At(Anchor::Right, {-(margin + track.Width()) / 2 - 8, 0}, track.Size());
    return toggle;
}

Engine::Button& MakeLink(RectTransform& rect, std::string term) {
    Engine::TextStyle style = BodyText(Palette().plum);
    style.size = (Sizes().bodyText + Sizes().smallText) / 2;
    MakeLabel(AddRect(rect, "label").Stretch(Margins::All(12)), std::move(term), style);
    return MakePressable(rect);
}

} // namespace Kit

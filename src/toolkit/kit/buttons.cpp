/*
 * Builds buttons and switches on rectangles the caller has already placed. Pictures and labels go
 * on child rectangles, while the Button or Toggle component goes on the given rectangle itself, so
 * the press belongs to the whole of it. The builders return references to the parts, for callers
 * that restyle or listen to them.
 */
#include "toolkit/kit/buttons.hpp"

#include "toolkit/animations/toggle_change_animation.hpp"
#include "toolkit/animations/ui_press_animation.hpp"

namespace Kit {

using Engine::Image;

Engine::Button& MakePressable(RectTransform& rect) {
    rect.Add<LumoGames::UI::UiPressAnimation>();
    return rect.Add<Engine::Button>();
}

IconButton MakeIconButton(RectTransform& rect, const std::string& icon, Color tint, Color face) {
    Image& disc = rect.Add<Image>(face, Raised(Engine::FullyRound));
    // Anchors at 0.19 and 0.81 give the glyph 62% of the face each way, so it grows with the
    // button: a face 100 wide holds a glyph of 62.
    RectTransform& glyph = AddRect(AddFace(rect), "icon").SetAnchors(Vec2(0.19f), Vec2(0.81f));
    return {MakePressable(rect), disc, MakeIcon(glyph, icon, tint)};
}

TextButton MakeTextButton(RectTransform& rect, std::string term, Color color, const std::string& icon) {
    constexpr float margin = 36;
    constexpr float iconSize = 80;
    Image& slab = MakeGlossyCard(rect, color);
    RectTransform& face = AddFace(rect);
    const Color ink = ReadableOn(color);

    Image* glyph = nullptr;
    if (!icon.empty()) {
        // The centre lies at 36 + 80 / 2 = 76, so the glyph spans 36 to 116 from the left edge of
        // the face.
        glyph = &MakeIcon(AddRect(face, "icon").At(Anchor::Left, {margin + iconSize / 2, 0}, Vec2(iconSize)),
                          icon, ink);
    }
    // With a glyph the label starts at 36 + 80 + 16 = 132, otherwise at 36.
    RectTransform& label =
        AddRect(face, "label").Stretch({glyph ? margin + iconSize + 16 : margin, 18, margin, 18});
    return {MakePressable(rect), slab,
            MakeLabel(label, std::move(term), {.size = Sizes().buttonText, .color = ink}), glyph};
}

Engine::Toggle& MakeSwitch(RectTransform& rect, bool isOn) {
    return MakeSwitch(rect, isOn, rect);
}

Engine::Toggle& MakeSwitch(RectTransform& rect, bool isOn, RectTransform& place) {
    constexpr Vec2 trackSize{180, 96};
    // (180 - 96) / 2 = 42 puts the knob's centre on the centre of either round end. The knob is 96
    // - 18 = 78 across, which leaves a rim of 9.
    constexpr float travel = (trackSize.x - trackSize.y) / 2;
    Image& track = MakePill(AddRect(place, "track").At(Anchor::Center, {0, 0}, trackSize));
    Engine::ImageStyle knobStyle = Raised(Engine::FullyRound);
    // Raised returns a fresh style, so halving the lip and the shadow offset touches this knob
    // alone.
    knobStyle.lip /= 2;
    knobStyle.shadow.offset /= 2;
    Image& knob = AddRect(track.Object(), "knob")
                      .At(Anchor::Center, {0, 0}, Vec2(trackSize.y - 18))
                      .Add<Image>(Palette().cream, knobStyle);

    auto& toggle = rect.Add<Engine::Toggle>(isOn);
    rect.Add<LumoGames::UI::ToggleChangeAnimation>(
        knob, track,
        LumoGames::UI::ToggleChangeSettings{.onAnchoredPos = {travel, 0},
                                            .offAnchoredPos = {-travel, 0},
                                            .onColor = Palette().leaf,
                                            .offColor =
                                                Engine::Lerp(Palette().muted, Palette().sand, 0.35f)});
    return toggle;
}

} // namespace Kit

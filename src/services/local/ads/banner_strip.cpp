/*
 * Builds the banner's canvas and keeps the strip at the chosen edge of the screen. The strip is
 * the coloured background and reaches the very edge, while the content, which holds the ad, keeps
 * clear of the system's insets. The position is applied again on every update, so a change of the
 * insets or the scale is followed.
 */
#include "services/local/ads/banner_strip.hpp"

#include "toolkit/kit/widgets.hpp"
#include "services/local/ads/ad_picture.hpp"
#include "engine/host/app.hpp"

namespace Services::Local {

using namespace Engine;

BannerStrip::BannerStrip(RectTransform& strip, RectTransform& content, std::vector<Ref<Image>> pictures,
                         Button& button)
    : _strip(strip), _content(content), _pictures(std::move(pictures)), _button(button) {}

void BannerStrip::SetPosition(BannerPosition position) {
    _position = position;
    // The background runs on under the notch or the system's bar.
    const Vec4 insets = App::Current().Settings().safeAreaInsets / UiScale();
    if (position == BannerPosition::BottomCenter) {
        _strip->AcrossBottom(0, insets.y + Size.y);
        // The ad hangs from the strip's inner edge. With an inset of 30 the strip is 180 high, and
        // the ad takes the upper 150 of it.
        _content->At(Anchor::Top, {0, -Size.y / 2}, Size);
    } else {
        _strip->AcrossTop(0, insets.w + Size.y);
        _content->At(Anchor::Bottom, {0, Size.y / 2}, Size);
    }
}

void BannerStrip::ShowPictures(int first) {
    for (const Ref<Image>& picture : _pictures) {
        AdPicture::Load(first++, 192).ShowIn(*picture);
    }
}

BannerStrip& MakeBannerStrip(GameObject& parent, Color background) {
    constexpr float pictureSize = 132;
    GameObject& root = Kit::MakeCanvas(parent, "banner", Kit::SortOrder::Ads).Object();
    // Hidden before anything is added, so the banner does not show up half built.
    root.SetActive(false);

    RectTransform& strip = AddRect(root, "strip");
    strip.Add<Image>(background).SetRaycastTarget(true);
    RectTransform& content = AddRect(strip, "banner_ad");
    content.Add<TouchArea>();

    MakeAdTag(AddRect(content, "tag").At(Anchor::Left, {66, 0}, {132, 54}));
    // The right margin is 3 * 132 + 40 = 436, which keeps the text clear of the three pictures.
    Kit::MakeLabel(AddRect(content, "headline").Stretch({154, 16, 3 * pictureSize + 40, 16}), "ad_headline",
                   Kit::BodyText(Kit::ReadableOn(background), Anchor::Left));
    std::vector<Ref<Image>> pictures;
    // Counted from the right edge, so the pictures are stored from left to right. Their centres
    // lie 350, 210 and 70 units from that edge.
    for (const float column : {2.5f, 1.5f, 0.5f}) {
        const Vec2 position{-column * (pictureSize + 8), 0};
        pictures.emplace_back(
            AddRect(content, "picture").At(Anchor::Right, position, Vec2(pictureSize)).Add<Image>(Sprite()));
    }
    return root.Add<BannerStrip>(strip, content, pictures, content.Add<Button>());
}

} // namespace Services::Local

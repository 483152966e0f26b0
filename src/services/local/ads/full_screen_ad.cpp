/*
 * Builds a full-screen ad and runs it on unscaled time. The builders lay out the backdrop, the
 * poster and the top row, and collect the widgets that change later in Parts. The component then
 * derives everything from the elapsed time on each update: the picture, the countdown, the
 * progress and whether the close button shows. It only records that it has been closed; whoever
 * opened it has to poll IsClosed and remove it.
 */
#include "services/local/ads/full_screen_ad.hpp"

#include "toolkit/kit/buttons.hpp"
#include "toolkit/kit/progress_bar.hpp"
#include "engine/core/time.hpp"
#include "engine/host/app.hpp"
#include "engine/ui/placement.hpp"

namespace Services::Local {
namespace {

using namespace Engine;
using Kit::Palette;

constexpr float VideoSeconds = 3;
constexpr int VideoPictures = 3;
constexpr float InterstitialSeconds = 2;
constexpr float InterstitialLingerSeconds = 3;
constexpr float PictureSize = 820;
constexpr int MostPicturePixels = 720;
/// A long frame does not count as watched.
constexpr float LongestFrame = 0.1f;

void MakeBackdrop(GameObject& root, Color color, const Sprite& rayArt) {
    const Gradient shade{color, Lerp(color, Palette().ink, 0.6f), true};
    // The backdrop takes the touches, so that they do not reach what lies beneath the ad.
    AddRect(root, "backdrop").Add<Image>(Colors::White, ImageStyle{.gradient = shade}).SetRaycastTarget(true);

    RectTransform& rays = AddRect(root, "rays").At(Anchor::Center, {0, 20}, Vec2(1900));
    rays.Add<Image>(rayArt, Colors::White.WithAlpha(0.3f));
    // One turn takes 50 seconds and ends at the angle where it began, so the endless loop has no
    // visible jump.
    const auto turn = [&rays](float t) { rays.Object().SetLocalRotation(Euler({0, 0, -360 * t})); };
    Tween(rays, 50, turn).With(Ease::Linear).Loops(Forever).Realtime();
}

void MakePoster(GameObject& parent, const Sprite& logo, FullScreenAd::Parts& parts) {
    const auto place = [&](const char* name, float y, Vec2 size) -> RectTransform& {
        return AddRect(parent, name).At(Anchor::Center, {0, y}, size);
    };
    place("logo", 530, {580, 230}).Add<Image>(logo);
    // The sprite stays empty until the component's first update picks a picture.
    parts.picture = place("picture", 20, Vec2(PictureSize)).Add<Image>(Sprite());
    Kit::MakeLabel(place("headline", -470, {940, 150}), "ad_headline", Kit::TitleText(Colors::White));
    parts.open = Kit::MakeTextButton(place("open_ad", -680, Kit::Sizes().textButton), "ad_call_to_action",
                                     Palette().sun)
                     .button;
}

void MakeTopRow(GameObject& parent, FullScreenAd::Parts& parts) {
    constexpr float y = -100;
    MakeAdTag(AddRect(parent, "tag").At(Anchor::TopLeft, {120, y}, {160, 68}));

    RectTransform& status = AddRect(parent, "status").At(Anchor::Top, {0, y}, {640, 120});
    status.Add<Image>(Palette().ink.WithAlpha(0.6f), ImageStyle{.radius = 40});
    parts.status =
        Kit::MakeLabel(AddRect(status, "label").Stretch({28, 42, 28, 12}), "", Kit::BodyText(Colors::White));
    parts.progress = Kit::MakeProgressBar(AddRect(status, "progress").AcrossBottom(18, 20, 40), Palette().sun,
                                          Colors::White.WithAlpha(0.25f));

    RectTransform& close = AddRect(parent, "close").At(Anchor::TopRight, {-108, y}, Kit::Sizes().iconButton);
    parts.close = Kit::MakeIconButton(close, "close").button;
}

} // namespace

FullScreenAd::Art FullScreenAd::Art::Load(int number) {
    Art art{Sprite::Load("art/ads/rays.svg"), Sprite::Load("art/logo.svg")};
    // The picture is rendered at the size it has on screen, up to a limit. At a UI scale of 0.5
    // that is 410 pixels; at 1 it would be 820 and is held at 720.
    const int pixels = std::min(static_cast<int>(std::ceil(PictureSize * UiScale())), MostPicturePixels);
    for (int i = 0; i < VideoPictures; ++i) {
        // Each ad takes a block of three numbers: ad 2 has 6, 7 and 8. An interstitial shows only
        // the first of its block.
        art.pictures.push_back(AdPicture::Load(number * VideoPictures + i, pixels));
    }
    return art;
}

FullScreenAd::FullScreenAd(bool isRewarded, std::vector<AdPicture> pictures, Parts parts)
    : _isRewarded(isRewarded), _pictures(std::move(pictures)), _parts(std::move(parts)) {}

void FullScreenAd::Awake() {
    _parts.close->Clicked.Subscribe(*this, [this] { _isClosed = true; });
    _parts.open->Clicked.Subscribe(*this, [this] { Clicked.Raise(); });
    // Updating at once gives the ad its layout, picture, text and close button before it is first
    // seen.
    Update();
}

void FullScreenAd::Update() {
    const Area safe = App::Current().SafeArea();
    // At least one pixel each way, so that a window without a size does not cause a division by
    // zero below.
    const Vec2 screen = glm::max(App::Current().GetHost().ScreenSize(), 1);
    _parts.safeArea->SetAnchors(safe.min / screen, safe.max / screen);

    // A stall of two seconds adds only 0.1, so a video cannot be earned by a frozen frame.
    _elapsed += std::min(Time::UnscaledDeltaTime(), LongestFrame);
    const float length = _isRewarded ? VideoSeconds : InterstitialSeconds;
    // Set before the status and the close button are refreshed, as both depend on it.
    _hasPlayed = _elapsed >= length;
    // The flag is only ever added to, so a tap on the close button is kept. An interstitial closes
    // by itself after 2 + 3 = 5 seconds; a rewarded ad waits for the player.
    _isClosed |= !_isRewarded && _elapsed >= length + InterstitialLingerSeconds;

    // The video is split evenly among its pictures: 1.5 of 3 seconds gives index 1. The upper
    // limit matters once the video is over, because the time runs on and the index would leave the
    // list.
    ShowPicture(_isRewarded ? std::min(static_cast<int>(_elapsed / length * VideoPictures), VideoPictures - 1)
                            : 0);
    ShowStatus(length - _elapsed);
    _parts.progress->SetValue(Clamp01(_elapsed / length));
    _parts.close->Object().SetActive(_isRewarded || _hasPlayed);
}

void FullScreenAd::ShowPicture(int index) {
    // Called on every update, but only a change of picture gets past here; otherwise the tween
    // would start over each frame. The initial -1 matches no index, so the first picture is always
    // drawn.
    if (std::exchange(_shownPicture, index) == index) {
        return;
    }
    _pictures[index].ShowIn(*_parts.picture);
    GameObject& picture = _parts.picture->Object();
    // Starts narrow and slightly too tall, then springs to its normal size.
    picture.SetLocalScale({0.55f, 1.1f, 1});
    picture.TweenScale(1, 0.4f).With(Ease::OutBack).Realtime();
}

void FullScreenAd::ShowStatus(float secondsLeft) {
    if (_hasPlayed) {
        _parts.status->SetTerm(_isRewarded ? "ad_reward_earned" : "ad_thanks");
    } else {
        _parts.status->SetTerm(_isRewarded ? "ad_reward_countdown" : "ad_close_countdown");
        // Rounded up, so the countdown goes 3, 2, 1 and does not show 0 while there is still time
        // left.
        _parts.status->SetParameter("SECONDS", static_cast<int>(std::ceil(secondsLeft)));
    }
}

FullScreenAd& MakeFullScreenAd(GameObject& parent, bool isRewarded, const FullScreenAd::Art& art) {
    // Over the banner.
    const int order = Kit::SortOrder::Ads + 1;
    GameObject& root =
        Kit::MakeCanvas(parent, isRewarded ? "rewarded_ad" : "interstitial_ad", order).Object();
    MakeBackdrop(root, isRewarded ? Palette().sky : Palette().plum, art.rays);

    FullScreenAd::Parts parts{.safeArea = AddRect(root, "safe_area")};
    // The poster and the top row belong to the safe area, while the backdrop is a child of the
    // root and fills the whole screen.
    MakePoster(*parts.safeArea, art.logo, parts);
    MakeTopRow(*parts.safeArea, parts);
    // The component comes last, since its Awake already uses the widgets in the parts.
    return root.Add<FullScreenAd>(isRewarded, art.pictures, parts);
}

} // namespace Services::Local

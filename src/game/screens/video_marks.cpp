/*
 * Builds the two badges that mark a button as costing a video: both are made hidden, and Show
 * later lights the icon and, until a video is ready, the spinner.
 */
#include "game/screens/video_marks.hpp"

#include "toolkit/kit/widgets.hpp"

namespace UI {
namespace {

constexpr float TurnTime = 1.1f;

Engine::Image& AddGlyph(const Kit::Badge& badge, const std::string& icon) {
    badge.object.SetActive(false);
    return Kit::MakeIcon(AddRect(badge.object, icon).Stretch(Margins::All(14)), icon);
}

void Spin(GameObject& object) {
    // A whole turn at linear speed ends where it began, so the loops join without a jerk.
    Engine::TweenBetween(object, 0.0f, -360, TurnTime,
                         [&object](float angle) { object.SetLocalRotation(Engine::Euler({0, 0, angle})); })
        .With(Ease::Linear)
        .Loops(Engine::Forever);
}

} // namespace

void VideoMarks::Show(bool costsVideo, bool isVideoReady) const {
    adIcon->SetActive(costsVideo);
    loadingIndicator->SetActive(costsVideo && !isVideoReady);
}

VideoMarks MakeVideoMarks(GameObject& button) {
    const Kit::Badge ad = Kit::MakeBadge(button, "", Kit::Palette().sky);
    ad.object.SetName("ad_icon");
    AddGlyph(ad, "video");

    const Kit::Badge loading = Kit::MakeBadge(button, "", Kit::Palette().muted);
    loading.object.SetName("loading_indicator");
    RectTransform& rect = loading.object.Rect();
    // Mirrors the badge to the left: with an x of -10 on the right, it gets 10 here.
    rect.At(Anchor::TopLeft, {-rect.X(), rect.Y()}, rect.SizeDelta());
    Spin(AddGlyph(loading, "spinner").Object());
    return {ad.object, loading.object};
}

} // namespace UI

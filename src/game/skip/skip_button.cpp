/*
 * Slides a button in from the side, runs the offer's callback on a press, and slides it out again.
 * The component sits on the slot and not on the moving root, so switching the root off doesn't
 * switch off the component. A change in video readiness, looked for on each update, alters the
 * button's look but doesn't stop presses.
 */
#include "game/skip/skip_button.hpp"

#include "toolkit/kit/buttons.hpp"

namespace UI {
namespace {

constexpr Vec2 Size{440, 148};
constexpr float ActiveXPos = 0;
constexpr float HiddenEndXPos = 1100;
constexpr float DisabledAlpha = 0.6f;
// In seconds.
constexpr float ShowTime = 0.7f;
constexpr float HideTime = 0.6f;

} // namespace

void SkipButton::Awake() {
    _parts.root->SetX(HiddenEndXPos);
    _parts.root->Object().SetActive(false);
}

void SkipButton::Show(bool rewarded, Action callback) {
    _rewarded = rewarded;
    _callback = std::move(callback);
    // Ends a slide-out that is still running; its completion would otherwise switch off the button
    // just shown.
    KillTweens(*_parts.root);
    _parts.root->Object().SetActive(true);
    _parts.root->TweenX(ActiveXPos, ShowTime).With(Ease::OutBack);
    EvaluateState();
}

void SkipButton::Hide() {
    // Cleared first, so a press during the 0.6 second slide-out finds nothing to call.
    _callback = nullptr;
    KillTweens(*_parts.root);
    _parts.root->TweenX(HiddenEndXPos, HideTime).With(Ease::InBack).OnComplete([root = _parts.root] {
        root->Object().SetActive(false);
    });
}

void SkipButton::OnClick() {
    // A copy, since the callback may hide the button.
    if (const Action callback = _callback) {
        callback();
    }
}

void SkipButton::Update() {
    if (_video.Refresh()) {
        EvaluateState();
    }
}

void SkipButton::EvaluateState() {
    // A free offer is ready without a video.
    const bool isReady = !_rewarded || _video.IsReady();
    _parts.videoMarks.Show(_rewarded, isReady);
    _parts.bgImage->SetColor(isReady ? Kit::Palette().plum : Kit::Palette().muted);
    _parts.btnContent->SetAlpha(isReady ? 1 : DisabledAlpha);
}

SkipButton& MakeSkipButton(GameObject& slot) {
    RectTransform& root = AddRect(slot, "skip").At(Anchor::Center, {0, 0}, Size);
    const Kit::TextButton button = Kit::MakeTextButton(root, "skip_button", Kit::Palette().plum, "skip");
    auto& skip = slot.Add<SkipButton>(SkipButton::Parts{
        .root = root,
        .bgImage = button.face,
        .btnContent = button.label.Object().Parent()->Add<Engine::CanvasGroup>(),
        .videoMarks = MakeVideoMarks(root),
    });
    button.button.Clicked.Subscribe(skip, &SkipButton::OnClick);
    return skip;
}

} // namespace UI

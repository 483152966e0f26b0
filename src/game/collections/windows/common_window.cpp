/*
 * Assembles the closed shell of a window and drives its opening and closing. Two things are
 * tracked apart: the flag behind IsOpened() changes with the call, while canvas and content are
 * switched off only when the closing animation completes. UntilClosed and CloseOn look at the flag
 * alone, so neither waits for a fade.
 */
#include "game/collections/windows/common_window.hpp"

#include "game/collections/animations/canvas_animations.hpp"
#include "game/collections/animations/fade_animation.hpp"
#include "toolkit/kit/dialog.hpp"

namespace CardsCollections::Views {
namespace {

using namespace Collections::Animations;

constexpr float FadeInSeconds = 0.2f;
constexpr float FadeOutSeconds = 0.15f;

// Without an animation object the completion runs at once. With one, Play comes first even when no
// motion is wanted, because it hands over the callback before OnComplete is called.
void Animate(const Ref<CommonAnimation>& animation, bool withAnimation, const Engine::Action& onComplete) {
    if (!animation) {
        onComplete();
        return;
    }
    animation->Play(onComplete);
    if (!withAnimation) {
        animation->OnComplete();
    }
}

} // namespace

WindowShell MakeWindowShell(GameObject& parent, std::string name, Transition opening, Transition closing) {
    GameObject& root = AddRect(parent, std::move(name));
    auto& canvas = root.Add<Engine::Canvas>();
    auto& group = root.Add<Engine::CanvasGroup>();
    Engine::Image& dimmer = Kit::MakeScreenDimmer(root);

    WindowShell shell{.canvas = canvas, .dimmer = dimmer, .content = AddRect(root, "content").Object()};
    if (opening == Transition::Fade) {
        shell.openAnimation = root.Add<FadeAnimation>(group, 0.0f, 1.0f, FadeInSeconds);
    } else {
        shell.openAnimation = root.Add<EnableCanvasAnimation>(canvas);
    }
    if (closing == Transition::Fade) {
        shell.closeAnimation = root.Add<FadeAnimation>(group, 1.0f, 0.0f, FadeOutSeconds);
    } else {
        shell.closeAnimation = root.Add<DisableCanvasAnimation>(canvas);
    }
    canvas.SetEnabled(false);
    shell.content->SetActive(false);
    return shell;
}

void CommonWindow::Open(bool withAnimation) {
    _isOpened = true;
    InternalOpen();
    Animate(_shell.openAnimation, withAnimation, [this] { SetInteractive(true); });
}

// Input is turned off before the fade begins, and the content is hidden only at its end, so the
// fading window stays visible but no longer interactive.
void CommonWindow::Close(bool withAnimation) {
    SetInteractive(false);
    Animate(_shell.closeAnimation, withAnimation, [this] { InternalClose(); });
    _isOpened = false;
}

// Passing through the closed state makes the content inactive and active again, even if it was
// still shown.
void CommonWindow::InternalOpen() {
    // It may still be fading out.
    InternalClose();
    _shell.canvas->SetEnabled(true);
    _shell.content->SetActive(true);
}

void CommonWindow::InternalClose() {
    _shell.canvas->SetEnabled(false);
    _shell.content->SetActive(false);
}

WaitWhile CommonWindow::UntilClosed() const {
    // The lambda holds a reference instead of `this`, so the wait also ends once that reference
    // tests false.
    return WaitWhile([window = Ref<const CommonWindow>(*this)] { return window && window->IsOpened(); });
}

void CommonWindow::CloseOn(Event<>& clicked, Engine::Action afterwards) {
    clicked.Subscribe(*this, [this, afterwards] {
        if (_isOpened) {
            Close(true);
            if (afterwards) {
                afterwards();
            }
        }
    });
}

} // namespace CardsCollections::Views

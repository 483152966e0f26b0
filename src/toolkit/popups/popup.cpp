/*
 * Takes one popup through opening, hiding and closing by chaining callbacks: backdrop, hook,
 * animation, then the caller's action. Configure has to come before AnimateIn, since it supplies
 * the close callback and the backdrop. Opening and returning from hiding share Reveal, which looks
 * at `_isClosing` between its steps and gives up once a close has begun.
 */
#include "toolkit/popups/popup.hpp"

#include "toolkit/extensions/callbacks.hpp"
#include "toolkit/popups/animation/default_animation_strategy.hpp"
#include "toolkit/popups/background/background_item.hpp"
#include "engine/ui/canvas_group.hpp"

#include <limits>
#include <stdexcept>

namespace LumoGames::PopupSystem::Scripts {
namespace {

using Extensions::SafeInvoke;

Popup::Strategy DefaultStrategy() {
    return std::make_shared<AnimationStrategy::DefaultAnimationStrategy>(0.25f, 0.25f);
}

} // namespace

Popup::Popup(Settings settings) : _baseSettings(std::move(settings)), _animationStrategy(DefaultStrategy()) {}

Engine::CanvasGroup& Popup::CanvasGroup() {
    // The group is looked up on first use and kept; if the handle has become empty, the search
    // runs again.
    if (!_canvasGroup) {
        const auto groups = Object().FindAllInChildren<Engine::CanvasGroup>(true);
        if (groups.empty()) {
            throw std::logic_error("The popup \"" + Object().Name() + "\" has no CanvasGroup.");
        }
        _canvasGroup = groups.front();
    }
    return *_canvasGroup;
}

void Popup::Close(bool closeImmediately) {
    // Set before the callback, which can run straight into AnimateOut, where the flag is read.
    _shouldCloseImmediately = closeImmediately;
    SafeInvoke(_closeCallback);
}

void Popup::CloseListener(const Engine::Owner& owner, Action onClosed) {
    _onClosed->Subscribe(owner, [onClosed] { SafeInvoke(onClosed); });
}

void Popup::Init() {
    SetAnimationStrategy(DefaultStrategy());
}

void Popup::Configure(Action closeCallback) {
    _closeCallback = std::move(closeCallback);
    _isConfigured = true;
    CanvasGroup().SetInteractable(true);
    // The backdrop is a child of the popup's parent, not of the popup. Switching off or destroying
    // the popup's object therefore leaves it alone, and Disable and Clear have to handle it
    // separately. A second Configure keeps the existing one.
    if (_baseSettings.hasBackground && _baseSettings.backgroundPrefab && !_background) {
        _background = _baseSettings.backgroundPrefab(*Object().Parent());
    }
}

void Popup::Clear() {
    Object().Destroy();
    if (_background) {
        _background->Object().Destroy();
    }
}

void Popup::AnimateIn(Action onOpenAnimationEnded) {
    _isClosing = false;
    _isHidden = false;
    // Now and not after the backdrop's fade, by when another popup may have been opened over this one.
    Object().SetSiblingIndex(std::numeric_limits<int>::max());
    Reveal([this] { OnOpenBegan(); },
           [this, onOpenAnimationEnded] {
               OnOpened();
               SafeInvoke(onOpenAnimationEnded);
           });
}

void Popup::AnimateOut(Action onCloseAnimationEnded) {
    _isClosing = true;
    OnCloseBegan();
    // The caller's action comes before the hook, so by the time close listeners run, the manager
    // has taken the popup off its stack and may have shown the next one.
    const Action finish = [this, onCloseAnimationEnded] {
        SafeInvoke(onCloseAnimationEnded);
        OnClosed();
    };
    // Reading the flag also resets it, so it holds for one closing. This branch finishes within
    // the call, which PopupManager::CloseAll relies on to empty the stack step by step.
    if (std::exchange(_shouldCloseImmediately, false)) {
        if (_background) {
            _background->Clear();
        }
        Object().SetActive(false);
        finish();
        return;
    }
    CanvasGroup().SetInteractable(false);
    _animationStrategy->PerformCloseAnimation(*this, [this, finish] {
        Object().SetActive(false);
        CanvasGroup().SetInteractable(true);
        CloseBackground(finish);
    });
}

void Popup::Disable() {
    _isHidden = true;
    Object().SetActive(false);
    if (_background) {
        _background->Object().SetActive(false);
    }
}

void Popup::Enable() {
    _isHidden = false;
    Reveal({}, {});
}

void Popup::OnClosed() {
    // A fresh event takes the place of the old one before the old one is raised. Listeners are
    // thus called once, and one that subscribes during the call waits for the next closing.
    std::exchange(_onClosed, std::make_unique<Event<>>())->Raise();
}

void Popup::OpenBackground(Action onOpened) {
    if (!_background) {
        onOpened();
        return;
    }
    _background->Object().SetActive(true);
    // The backdrop is a separate object, so the click holds a handle that can turn out empty, not
    // a bare `this`.
    const Action onClick = [self = Ref<Popup>(*this)] {
        if (self && self->_baseSettings.backgroundClosable) {
            self->Close(false);
        }
    };
    _background->Open(onClick, std::move(onOpened));
}

void Popup::CloseBackground(Action onClosed) {
    if (!_background) {
        onClosed();
        return;
    }
    // `onClosed` uses the popup, so it is dropped if the popup has gone while the backdrop was
    // fading.
    _background->Close([lifetime = GetLifetime(), onClosed] {
        if (lifetime.IsAlive()) {
            onClosed();
        }
    });
}

void Popup::Reveal(Action onBegan, Action onEnded) {
    const auto isWanted = [self = Ref<Popup>(*this)] { return self && !self->_isClosing; };
    OpenBackground([=, this] {
        if (!isWanted()) {
            return;
        }
        // Disable may have been called during the backdrop's fade; the object then stays inactive.
        Object().SetActive(!_isHidden);
        CanvasGroup().SetInteractable(false);
        SafeInvoke(onBegan);
        // Checked again because the hook just called may itself have closed the popup.
        if (!isWanted()) {
            return;
        }
        _animationStrategy->PerformOpenAnimation(*this, [=, this] {
            if (isWanted()) {
                CanvasGroup().SetInteractable(true);
                SafeInvoke(onEnded);
            }
        });
    });
}

} // namespace LumoGames::PopupSystem::Scripts

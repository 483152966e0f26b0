#pragma once

#include "toolkit/popups/popup_settings.hpp"
#include "engine/scene/component.hpp"

#include <memory>

namespace Engine {
class CanvasGroup;
}

namespace LumoGames::PopupSystem::Scripts {

namespace AnimationStrategy {
class IAnimationStrategy;
}

/// A dialog with a backdrop and a way to come and go. A `PopupManager` takes it through its life; a screen
/// may also just activate and deactivate its object. A concrete popup derives from `PopupOf`.
class Popup : public Engine::Component {
public:
    using Strategy = std::shared_ptr<const AnimationStrategy::IAnimationStrategy>;

    const Settings& BaseSettings() const { return _baseSettings; }
    /// The first group on or under the object, which must have one.
    Engine::CanvasGroup& CanvasGroup();

    const Strategy& AnimationStrategy() const { return _animationStrategy; }
    void SetAnimationStrategy(Strategy animationStrategy) {
        _animationStrategy = std::move(animationStrategy);
    }

    /// For the popup's own buttons: asks its manager to close it, and does nothing when it has none.
    void Close(bool closeImmediately);
    /// `onClosed` is called once, after the popup has closed.
    void CloseListener(const Engine::Owner& owner, Action onClosed);

    /// Gives the popup the default animation.
    virtual void Init();
    /// Ties the popup to a manager, and makes its backdrop.
    virtual void Configure(Action closeCallback);
    bool IsConfigured() const { return _isConfigured; }
    /// Destroys the popup and its backdrop.
    virtual void Clear();

    // The backdrop comes first and goes last. Closing overtakes an opening that is still under way.
    virtual void AnimateIn(Action onOpenAnimationEnded);
    virtual void AnimateOut(Action onCloseAnimationEnded);
    bool IsClosing() const { return _isClosing; }

    // Hides the popup under another and brings it back, without calling any hook.
    virtual void Disable();
    virtual void Enable();

protected:
    explicit Popup(Settings settings = {});

    virtual void OnOpenBegan() {}
    virtual void OnOpened() {}
    virtual void OnCloseBegan() {}
    /// Calls the close listeners, so an override calls this too.
    virtual void OnClosed();

private:
    void OpenBackground(Action onOpened);
    void CloseBackground(Action onClosed);
    void Reveal(Action onBegan, Action onEnded);

    Settings _baseSettings;
    Strategy _animationStrategy;
    Action _closeCallback;
    Ref<Background::BackgroundItem> _background;
    Ref<Engine::CanvasGroup> _canvasGroup;
    std::unique_ptr<Event<>> _onClosed = std::make_unique<Event<>>();
    bool _shouldCloseImmediately = false;
    bool _isConfigured = false;
    bool _isHidden = false;
    bool _isClosing = false;
};

/// The base of the popup class `T`, by which a manager opens and closes it.
template <class T>
class PopupOf : public Popup {
protected:
    using Popup::Popup;
};

} // namespace LumoGames::PopupSystem::Scripts
